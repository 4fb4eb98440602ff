// A client of the rooms that says whatever it likes, as a hostile player's few lines of WebSocket would.
// It blocks, so it suits a server in another process; keep it on loopback.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

namespace quorbly {

class RawRoomClient {
public:
    using Json = nlohmann::json;

    /// `address` is the server's, such as "http://127.0.0.1:41234"; `from` is the loopback address to come from.
    /// `path` is the channel's, for a client of the push channel.
    explicit RawRoomClient(const std::string& address, const std::string& from = "127.0.0.1",
                           const std::string& path = "/v1/rooms") {
        const std::string hostAndPort = address.substr(address.find("//") + 2);
        connectFrom(socket_.next_layer(), address, from);
        const timeval patience{.tv_sec = 5};
        setsockopt(socket_.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        socket_.handshake(hostAndPort, path);
    }

    /// Says nothing more once the server has closed the connection.
    void send(const Json& message) {
        boost::beast::error_code closed;
        socket_.write(boost::asio::buffer(message.dump()), closed);
        lastSent_ = std::chrono::steady_clock::now();
    }

    /// Says `alive` when it has said nothing for a second, so that the server never drops it for silence, however long
    /// it sits in a room. Call it as often as you like.
    void showSignsOfLife() {
        if (std::chrono::steady_clock::now() - lastSent_ > std::chrono::seconds(1)) send({{"op", "alive"}});
    }

    /// Connects as the device of this credential, under this name; an empty one asks for a made-up name.
    Json connect(const std::string& credential, const std::string& name = "") {
        return ask({{"op", "connect"}, {"user", name}, {"credential", credential}});
    }

    /// Makes a room with these properties, and sits in it. The room's id; empty when it is refused.
    std::string host(const Json& properties) {
        const Json made = ask({{"op", "create"},
                               {"name", "room"},
                               {"owner", ""},
                               {"maxUsers", 2},
                               {"properties", properties},
                               {"cleanUpSeconds", 0}});
        if (made["result"] != 0) return {};
        const std::string id = made.at("room").at("id");
        ask({{"op", "subscribe"}, {"id", id}});
        ask({{"op", "join"}, {"id", id}});
        return id;
    }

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

    /// A new device's credential, registered from `from` with these header lines; nothing when the server refuses.
    static std::optional<std::string> registerDevice(
        const std::string& address, const std::string& from,
        const std::vector<std::pair<std::string, std::string>>& headers = {}) {
        namespace http = boost::beast::http;
        boost::asio::io_context io;
        boost::asio::ip::tcp::socket socket(io);
        connectFrom(socket, address, from);
        http::request<http::string_body> request(http::verb::post, "/v1/devices", 11);
        request.set(http::field::host, address.substr(address.find("//") + 2));
        for (const auto& [name, value] : headers) request.insert(name, value);
        request.prepare_payload();
        http::write(socket, request);
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        if (response.result() != http::status::ok) return std::nullopt;
        return Json::parse(response.body()).at("credential").get<std::string>();
    }

private:
    /// `address` may name an IPv6 host, as in "http://[fd00::1]:41234", and `from` is then an IPv6 address.
    static void connectFrom(boost::asio::ip::tcp::socket& socket, const std::string& address, const std::string& from) {
        namespace asio = boost::asio;
        const std::size_t hostStart = address.find("//") + 2;
        const std::size_t colon = address.rfind(':');
        std::string host = address.substr(hostStart, colon - hostStart);
        if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
        const asio::ip::tcp::endpoint server(asio::ip::make_address(host), std::stoi(address.substr(colon + 1)));
        socket.open(server.protocol());
        socket.bind({asio::ip::make_address(from), 0});
        socket.connect(server);
    }

    boost::asio::io_context io_;
    std::chrono::steady_clock::time_point lastSent_ = std::chrono::steady_clock::now();
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket> socket_{io_};
};

}  // namespace quorbly
