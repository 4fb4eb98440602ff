// HTTP and HTTPS through libcurl, advanced a little by each pump.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/services/transport/http.h"
#include "platform/services/transport/mailbox.h"

namespace quorbly {

class CurlHttp final : public Http {
public:
    /// Trusts the system's certificate authorities, or those in the PEM file `authorities`.
    explicit CurlHttp(std::filesystem::path authorities = {});
    ~CurlHttp() override;

    void send(HttpRequest request, Callback<HttpResponse> onAnswer) override;
    void pump() override;

private:
    class Transfer;

    std::filesystem::path authorities_;
    void* multi_ = nullptr;  ///< Made at the first request.
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    Mailbox mailbox_;
};

}  // namespace quorbly
