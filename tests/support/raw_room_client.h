// A client of the rooms that says whatever it likes, as a hostile player's few lines of WebSocket would.
// It blocks, so it suits a server in another process; keep it on loopback.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

namespace quorbly {

class RawRoomClient {
public:
    using Json = nlohmann::json;

    /// `address` is the server's, such as "http://127.0.0.1:41234".
    explicit RawRoomClient(const std::string& address) {
        namespace asio = boost::asio;
        const std::string hostAndPort = address.substr(address.find("//") + 2);
        const std::string port = hostAndPort.substr(hostAndPort.rfind(':') + 1);
        asio::ip::tcp::resolver resolver(io_);
        asio::connect(socket_.next_layer(), resolver.resolve("127.0.0.1", port));
        const timeval patience{.tv_sec = 5};
        setsockopt(socket_.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        socket_.handshake(hostAndPort, "/v1/rooms");
    }

    void send(const Json& message) { socket_.write(boost::asio::buffer(message.dump())); }

    /// The next message of any kind; nothing when none comes in time or the server has closed the connection.
    std::optional<Json> next() {
        boost::beast::flat_buffer buffer;
        boost::beast::error_code error;
        socket_.read(buffer, error);
        if (error) return std::nullopt;
        return Json::parse(boost::beast::buffers_to_string(buffer.data()));
    }

    /// Sends a request and waits for its answer, passing over the notices that come first.
    Json ask(const Json& request) {
        send(request);
        for (std::optional<Json> message = next(); message; message = next()) {
            if ((*message)["op"] == request["op"] && message->contains("result")) return *message;
        }
        return {{"op", request["op"]}, {"result", "no answer"}};
    }

    /// The result of a request: 0 is success.
    Json resultOf(const Json& request) { return ask(request)["result"]; }

private:
    boost::asio::io_context io_;
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket> socket_{io_};
};

}  // namespace quorbly
