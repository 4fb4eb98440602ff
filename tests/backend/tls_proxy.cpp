#include "tls_proxy.h"

#include <csignal>
#include <vector>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>

#include "loopback_socket.h"

namespace quorbly {

TlsProxy::TlsProxy(std::string serverAddress, Validity validity)
    : serverAddress_(std::move(serverAddress)),
      context_(SSL_CTX_new(TLS_server_method())),
      listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    makeCertificate(validity);
    sockaddr_in address = loopbackAt(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size)) {
        throw std::runtime_error("cannot listen");
    }
    port_ = ntohs(address.sin_port);
    accepting_ = std::thread([this] {
        // OpenSSL writes to sockets that a client may have closed.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
        std::vector<std::jthread> relays;
        for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
            relays.emplace_back([this, client] { relay(client); });
        }
    });
}

TlsProxy::~TlsProxy() {
    shutdown(listener_, SHUT_RDWR);
    accepting_.join();
    close(listener_);
    SSL_CTX_free(context_);
}

void TlsProxy::makeCertificate(Validity validity) {
    constexpr long kHour = 3600;
    // An expired certificate ended an hour ago.
    const long shift = validity == Validity::Expired ? -2 * kHour : 0;
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* certificate = X509_new();
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509_gmtime_adj(X509_getm_notBefore(certificate), shift - kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate), shift + kHour);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());
    SSL_CTX_use_certificate(context_, certificate);
    SSL_CTX_use_PrivateKey(context_, key);

    BIO* file = BIO_new_file(certificateFile().c_str(), "w");
    PEM_write_bio_X509(file, certificate);
    BIO_free(file);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

void TlsProxy::relay(int client) const {
    SSL* tls = SSL_new(context_);
    SSL_set_fd(tls, client);
    const LoopbackSocket server(serverAddress_);
    pollfd sides[] = {{client, POLLIN}, {server.descriptor(), POLLIN}};
    char buffer[SSL3_RT_MAX_PLAIN_LENGTH];
    for (bool open = SSL_accept(tls) == 1; open && poll(sides, 2, -1) > 0;) {
        if (sides[0].revents) {
            const int count = SSL_read(tls, buffer, sizeof buffer);
            open = count > 0;
            if (open) server.write({buffer, static_cast<std::size_t>(count)});
        } else {
            const auto count = static_cast<int>(recv(server.descriptor(), buffer, sizeof buffer, 0));
            open = count > 0 && SSL_write(tls, buffer, count) > 0;
        }
    }
    SSL_free(tls);
    close(client);
}

}  // namespace quorbly
