// The certificate authorities that the game trusts, the same for its requests and its channels.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

struct ssl_ctx_st;
struct ssl_st;
struct x509_store_st;

namespace quorbly {

class TrustedAuthorities {
public:
    /// The system's authorities, as OpenSSL finds them (so SSL_CERT_FILE and SSL_CERT_DIR are honoured), and those in
    /// the PEM file `own` unless it is empty. Throws std::runtime_error, with a message for the player, when `own`
    /// holds no certificate that can be read.
    explicit TrustedAuthorities(const std::filesystem::path& own = {});
    TrustedAuthorities(const TrustedAuthorities&) = delete;
    TrustedAuthorities& operator=(const TrustedAuthorities&) = delete;
    ~TrustedAuthorities();

    /// Makes `context` trust these and no others. May be called from any thread.
    void trustIn(ssl_ctx_st* context) const;

    /// Why the handshake of `connection` failed its check of the certificate, in OpenSSL's words; empty when it did
    /// not.
    [[nodiscard]] static std::string rejectionOf(const ssl_st* connection);
    /// The same, for the result of a certificate check.
    [[nodiscard]] static std::string rejectionOf(long verifyResult);

private:
    x509_store_st* store_;
    /// The system's are many, so they are read at the first connection, on whichever thread makes it.
    mutable std::once_flag systemRead_;
};

}  // namespace quorbly
