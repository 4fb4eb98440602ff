// A bare TCP connection on loopback, for saying what no client would.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorbly {

inline sockaddr_in loopbackAt(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

class LoopbackSocket {
public:
    /// Connects to the port of a web address.
    explicit LoopbackSocket(const std::string& address) {
        const sockaddr_in server = loopbackAt(std::stoi(address.substr(address.rfind(':') + 1)));
        const timeval patience{.tv_sec = 20};
        setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
            throw std::runtime_error("cannot connect");
        }
    }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;
    ~LoopbackSocket() { close(descriptor_); }

    [[nodiscard]] int descriptor() const { return descriptor_; }

    void write(std::string_view bytes) const { send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Nothing when the other side does not close the connection in time.
    [[nodiscard]] std::optional<std::string> readToEnd() const {
        std::string bytes;
        char buffer[1024];
        ssize_t count = 0;
        while ((count = recv(descriptor_, buffer, sizeof buffer, 0)) > 0) bytes.append(buffer, count);
        return count == 0 || errno == ECONNRESET ? std::optional(bytes) : std::nullopt;
    }

private:
    int descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

}  // namespace quorbly
