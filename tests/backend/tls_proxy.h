// A proxy on loopback that ends TLS in front of a server, under a self-signed certificate for "localhost".
#pragma once

#include <filesystem>
#include <string>
#include <thread>

#include "support/temp_folder.h"

struct ssl_ctx_st;

namespace quorbly {

class TlsProxy {
public:
    enum class Validity { Current, Expired };

    explicit TlsProxy(std::string serverAddress, Validity validity = Validity::Current);
    TlsProxy(const TlsProxy&) = delete;
    TlsProxy& operator=(const TlsProxy&) = delete;
    /// Waits for its clients to close their connections.
    ~TlsProxy();

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::filesystem::path certificateFile() const { return folder_.path() / "localhost.pem"; }

private:
    void makeCertificate(Validity validity);
    void relay(int client) const;

    TempFolder folder_;
    std::string serverAddress_;
    ssl_ctx_st* context_;
    int listener_;
    int port_ = 0;
    std::thread accepting_;
};

}  // namespace quorbly
