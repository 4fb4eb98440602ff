/*
 * Keeps one OpenSSL certificate store and lends it to each TLS context. The constructor puts in
 * the player's own file; the first trustIn adds the system's authorities, so a file that cannot be
 * read fails before any connection is made.
 */
#include "platform/desktop/network/trusted_authorities.h"

#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace quorbly {

TrustedAuthorities::TrustedAuthorities(const std::filesystem::path& own) : store_(X509_STORE_new()) {
    if (own.empty() || X509_STORE_load_file(store_, own.c_str()) == 1) return;
    const char* reason = ERR_reason_error_string(ERR_get_error());
    ERR_clear_error();
    // A constructor that throws gets no destructor call, so the store is freed here.
    X509_STORE_free(store_);
    std::error_code missing;
    if (!std::filesystem::exists(own, missing)) reason = "there is no such file";
    throw std::runtime_error(fmt::format("the certificate authorities in {} cannot be read ({})", own.string(),
                                         reason ? reason : "it holds no certificate"));
}

TrustedAuthorities::~TrustedAuthorities() {
    X509_STORE_free(store_);
}

void TrustedAuthorities::trustIn(ssl_ctx_st* context) const {
    std::call_once(systemRead_, [this] {
        X509_STORE_set_default_paths(store_);
        // A system without authorities leaves every handshake to fail, and say why.
        ERR_clear_error();
    });
    // The context takes its own reference, so it may outlive this object.
    SSL_CTX_set1_cert_store(context, store_);
}

std::string TrustedAuthorities::rejectionOf(const ssl_st* connection) {
    return rejectionOf(SSL_get_verify_result(connection));
}

std::string TrustedAuthorities::rejectionOf(long verifyResult) {
    if (verifyResult == X509_V_OK) return {};
    return X509_verify_cert_error_string(verifyResult);
}

}  // namespace quorbly
