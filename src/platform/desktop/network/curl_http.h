// HTTP and HTTPS through libcurl, advanced a little by each pump.
#pragma once

#include <map>
#include <memory>

#include "platform/desktop/network/trusted_authorities.h"
#include "platform/engine/core/log.h"
#include "platform/services/transport/http.h"
#include "platform/services/transport/mailbox.h"

namespace quorbly {

class CurlHttp final : public Http {
public:
    /// Logs each request that a server's certificate refuses, with the reason, for whoever runs that server.
    explicit CurlHttp(std::shared_ptr<const TrustedAuthorities> authorities = std::make_shared<TrustedAuthorities>(),
                      Log log = {});
    ~CurlHttp() override;

    void send(HttpRequest request, Callback<HttpResponse> onAnswer) override;
    void pump() override;

private:
    class Transfer;

    std::shared_ptr<const TrustedAuthorities> authorities_;
    Log log_;
    void* multi_ = nullptr;  ///< Made at the first request.
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    Mailbox mailbox_;
};

}  // namespace quorbly
