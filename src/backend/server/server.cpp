#include "backend/server/server.h"

#include <charconv>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>

#include <boost/asio/execution/outstanding_work.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/prefer.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "platform/services/wire/json_text.h"
#include "platform/services/wire/routes.h"

namespace quorbly::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using HttpRequest = http::request<http::string_body>;

constexpr std::chrono::milliseconds kTickPeriod{100};
constexpr std::chrono::seconds kResponseTimeout{120};
/// A client that lets this much pile up has stopped reading.
constexpr std::size_t kMaxQueuedBytes = 256 * 1024;
constexpr std::size_t kDrainBytes = 4096;
constexpr int kUpgradeRequired = 426;

class Counted;

/// What every connection shares. It outlives them all.
struct Context {
    wire::Endpoint& endpoint;
    ServerOptions options;
    /// Where the requests that wait on storage are answered.
    asio::thread_pool& workers;
    std::vector<asio::ip::address> trustedProxies;
    std::set<Counted*> connections;
    /// By network, of those that are counted by network.
    std::unordered_map<std::string, std::size_t> connectionsOf;
    bool stopped = false;
    /// Every connection is to end once it has answered what it has read.
    bool closing = false;
    std::function<void()> onLastConnection;
};

/// Counts a connection for as long as it lives.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    /// Ends the connection once it has answered every request that it has read.
    virtual void close() = 0;

protected:
    /// `network` is empty for a connection that is not counted by network.
    Counted(Context& context, std::string network) : context_(context), network_(std::move(network)) {
        context_.connections.insert(this);
        if (!network_.empty()) ++context_.connectionsOf[network_];
    }
    virtual ~Counted() {
        context_.connections.erase(this);
        if (const auto counted = context_.connectionsOf.find(network_);
            counted != context_.connectionsOf.end() && --counted->second == 0) {
            context_.connectionsOf.erase(counted);
        }
        if (context_.closing && context_.connections.empty() && context_.onLastConnection) context_.onLastConnection();
    }

    [[nodiscard]] const std::string& network() const { return network_; }

    Context& context_;

private:
    std::string network_;
};

tcp::endpoint parseListenAddress(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    std::string host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (host == "localhost") host = "127.0.0.1";
    error_code hostError;
    const asio::ip::address address = asio::ip::make_address(host, hostError);
    std::uint32_t port = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + colon + 1, end, port);
    if (colon == std::string::npos || hostError || parsed.ptr != end ||
        (parsed.ec != std::errc() && parsed.ec != std::errc::result_out_of_range)) {
        throw std::invalid_argument(fmt::format("'{}' is not a numeric HOST:PORT", text));
    }
    if (parsed.ec != std::errc() || port > std::numeric_limits<std::uint16_t>::max()) {
        throw std::invalid_argument(fmt::format("the port of '{}' is out of range: it is 0 to 65535", text));
    }
    return {address, static_cast<std::uint16_t>(port)};
}

/// Boost's own message names its source file, and not the address.
tcp::acceptor listenAt(asio::io_context& io, const std::string& listen) {
    const tcp::endpoint address = parseListenAddress(listen);
    try {
        return {io, address};
    } catch (const boost::system::system_error& failure) {
        const std::string fault = failure.code() == asio::error::address_in_use ? "another program listens there"
                                  : failure.code() == boost::system::errc::address_not_available
                                      ? "this machine has no such address"
                                      : failure.code().message();
        throw std::runtime_error(fmt::format("cannot listen on {}: {}", listen, fault));
    }
}

std::string signalName(int number) {
    return number == SIGTERM ? "SIGTERM" : number == SIGINT ? "SIGINT" : fmt::format("signal {}", number);
}

std::string roomsText(std::size_t rooms) {
    return rooms == 1 ? "1 room" : fmt::format("{} rooms", rooms);
}

/// An IPv4 client of a socket that listens on IPv6 is the same client as on IPv4.
asio::ip::address plain(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address;
}

bool isTrusted(const asio::ip::address& address, const std::vector<asio::ip::address>& proxies) {
    return std::ranges::find(proxies, address) != proxies.end();
}

/// A proxy may add a line of its own rather than extend the client's, and the lines together are one list.
std::string forwardedFor(const HttpRequest& request) {
    std::string list;
    for (auto [line, end] = request.equal_range("X-Forwarded-For"); line != end; ++line) {
        list += list.empty() ? "" : ",";
        list += line->value();
    }
    return list;
}

/// Walks X-Forwarded-For back from the socket's peer while each hop is a trusted proxy, since only those tell the
/// truth about who came to them; the first hop that is not one is the client.
std::string clientAddress(const tcp::socket& socket, const HttpRequest& request,
                          const std::vector<asio::ip::address>& proxies) {
    error_code unknown;
    asio::ip::address client = plain(socket.remote_endpoint(unknown).address());
    const std::string list = forwardedFor(request);
    std::string_view forwarded = list;
    while (isTrusted(client, proxies) && !forwarded.empty()) {
        const std::size_t comma = forwarded.rfind(',');
        std::string_view hop = forwarded.substr(comma == std::string_view::npos ? 0 : comma + 1);
        forwarded = forwarded.substr(0, comma == std::string_view::npos ? 0 : comma);
        while (hop.starts_with(' ')) hop.remove_prefix(1);
        while (hop.ends_with(' ')) hop.remove_suffix(1);
        error_code malformed;
        const asio::ip::address next = asio::ip::make_address(hop, malformed);
        // A proxy of ours does not write nonsense, so what is there was written before it.
        if (malformed) break;
        client = plain(next);
    }
    return client.to_string();
}

wire::Request toWire(HttpRequest request, std::string address) {
    wire::Request result{.method = request.method_string(),
                         .target = request.target(),
                         .body = std::move(request.body()),
                         .address = std::move(address)};
    for (const auto& field : request) {
        std::string name = field.name_string();
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        result.headers[name] = field.value();
    }
    result.origin = (request["x-forwarded-proto"] == "https" ? "https://" : "http://") + result.headers["host"];
    return result;
}

class ChannelConnection final : public std::enable_shared_from_this<ChannelConnection>, Counted, wire::Peer {
public:
    ChannelConnection(Context& context, tcp::socket socket, std::string network)
        : Counted(context, std::move(network)), stream_(std::move(socket)), idle_(stream_.get_executor()) {}

    void close() override { hangUp(); }
    [[nodiscard]] std::string address() const override { return address_; }

    void start(const HttpRequest& upgrade) {
        const ServerOptions& options = context_.options;
        address_ = clientAddress(stream_.next_layer(), upgrade, context_.trustedProxies);
        stream_.set_option(websocket::stream_base::timeout{options.requestTimeout, options.deadTimeout, true});
        stream_.read_message_max(wire::kMaxMessageBytes);
        stream_.async_accept(upgrade,
                             [self = shared_from_this(), path = std::string(upgrade.target())](error_code error) {
                                 if (!error) self->open(path);
                             });
    }

private:
    void open(const std::string& path) {
        path_ = path;
        conversation_ = context_.endpoint.open(path, *this);
        if (!conversation_) hangUp();
        expireAfter(context_.options.requestTimeout);
        read();
    }

    void read() {
        stream_.async_read(incoming_,
                           [self = shared_from_this()](error_code error, std::size_t) { self->onRead(error); });
    }

    void onRead(error_code error) {
        if (error) {
            abort();
            conversation_.reset();
            return;
        }
        if (!closing_) {
            expireAfter(context_.options.idleTimeout);
            converse([&] {
                conversation_->receive({static_cast<const char*>(incoming_.data().data()), incoming_.size()});
            });
        }
        incoming_.clear();
        // The next message waits for the conversation's work on storage, so that it is heard in its order.
        offloaded_ == 0 ? read() : void(readHeld_ = true);
    }

    /// A step of the conversation, on this connection's thread. Its failure ends this connection alone.
    void converse(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            // The failure is this connection's, such as a database that cannot be written, and every other
            // connection and race goes on.
            context_.options.log(fmt::format("a message on {} from {} failed: {}", path_, address_, failure.what()));
            abort();
        }
    }

    /// The work keeps the connection's thread running until its answer is back there.
    void offload(std::function<void()> job, std::function<void()> then) override {
        ++offloaded_;
        const auto here = asio::prefer(stream_.get_executor(), asio::execution::outstanding_work.tracked);
        asio::post(context_.workers,
                   [self = shared_from_this(), here, job = std::move(job), then = std::move(then)]() mutable {
                       std::exception_ptr failure;
                       try {
                           job();
                       } catch (...) {
                           failure = std::current_exception();
                       }
                       asio::post(here, [self = std::move(self), failure, then = std::move(then)] {
                           if (self->conversation_) {
                               self->converse([&] {
                                   if (failure) std::rethrow_exception(failure);
                                   then();
                               });
                           }
                           if (--self->offloaded_ == 0 && std::exchange(self->readHeld_, false)) self->read();
                       });
                   });
    }

    void deliver(std::string message) override {
        if (closing_ || context_.stopped) return;
        queuedBytes_ += message.size();
        if (queuedBytes_ > kMaxQueuedBytes) return abort();
        expireAfter(context_.options.idleTimeout);
        outgoing_.push_back(std::move(message));
        if (outgoing_.size() == 1) write();
    }

    void hangUp() override {
        if (!std::exchange(closing_, true) && outgoing_.empty()) write();
    }

    /// Writes the queue and then, after a hang-up, the closing frame.
    void write() {
        if (outgoing_.empty()) {
            if (closing_)
                stream_.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) {});
            return;
        }
        stream_.async_write(asio::buffer(outgoing_.front()),
                            [self = shared_from_this()](error_code error, std::size_t) {
                                if (error) return self->abort();
                                self->queuedBytes_ -= self->outgoing_.front().size();
                                self->outgoing_.pop_front();
                                self->write();
                            });
    }

    void expireAfter(std::chrono::milliseconds timeout) {
        idle_.expires_after(timeout);
        idle_.async_wait([weak = weak_from_this()](error_code cancelled) {
            if (const auto self = weak.lock(); self && !cancelled) self->abort();
        });
    }

    /// The pending read fails, and ends the conversation from there.
    void abort() {
        closing_ = true;
        error_code ignored;
        stream_.next_layer().close(ignored);
    }

    websocket::stream<tcp::socket, false> stream_;
    asio::steady_timer idle_;
    beast::flat_buffer incoming_;
    std::deque<std::string> outgoing_;
    std::size_t queuedBytes_ = 0;
    bool closing_ = false;
    /// Jobs of the conversation that are on a worker; no message is read meanwhile.
    int offloaded_ = 0;
    bool readHeld_ = false;
    std::string path_;
    std::string address_;
    std::unique_ptr<wire::Conversation> conversation_;
};

class HttpConnection final : public std::enable_shared_from_this<HttpConnection>, Counted {
public:
    HttpConnection(Context& context, tcp::socket socket, std::string network)
        : Counted(context, std::move(network)), stream_(std::move(socket)) {}

    /// A connection that waits for a request has read none, and one that is being closed has been answered.
    void close() override {
        if (answering_) return;
        error_code ignored;
        stream_.socket().close(ignored);
    }

    void read() {
        if (context_.closing) return close();
        parser_.emplace();
        parser_->body_limit(wire::kMaxBodyBytes);
        stream_.expires_after(context_.options.requestTimeout);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](error_code error, std::size_t) { self->onRead(error); });
    }

private:
    void onRead(error_code error) {
        if (error) return refuse(error);
        HttpRequest request = parser_->release();
        if (websocket::is_upgrade(request)) {
            return std::make_shared<ChannelConnection>(context_, stream_.release_socket(), network())->start(request);
        }
        const bool keepAlive = request.keep_alive();
        answering_ = true;
        if (isChannel(request.target())) {
            return respond({kUpgradeRequired, wire::encode({{"error",
                                                             "this is a WebSocket channel: connect with an "
                                                             "Upgrade: websocket request"}})},
                           keepAlive);
        }
        std::string address = clientAddress(stream_.socket(), request, context_.trustedProxies);
        wire::Request asked = toWire(std::move(request), std::move(address));
        if (!context_.endpoint.waitsOnStorage(asked)) return respond(context_.endpoint.handle(asked), keepAlive);
        // The answer comes back to this connection's thread, which alone touches the connection.
        asio::post(context_.workers, [self = shared_from_this(), asked = std::move(asked), keepAlive]() mutable {
            wire::Response answer = self->context_.endpoint.handle(asked);
            const auto here = self->stream_.get_executor();
            asio::post(here, [self = std::move(self), answer = std::move(answer), keepAlive]() mutable {
                self->respond(std::move(answer), keepAlive);
            });
        });
    }

    /// Without the upgrade, most likely from a proxy that drops its headers, which then must not read as a wrong path.
    static bool isChannel(std::string_view target) {
        const std::string_view path = target.substr(0, target.find('?'));
        return path == wire::kRoomsChannelPath || path == wire::kPushChannelPath;
    }

    void refuse(error_code error) {
        const bool malformed = error.category() == error_code(http::error::bad_method).category();
        if (!malformed || error == http::error::end_of_stream) return;
        const bool tooLarge = error == http::error::body_limit || error == http::error::header_limit;
        respond({tooLarge ? wire::kTooLarge : wire::kBadRequest, wire::encode({{"error", error.message()}})}, false);
    }

    /// The answer is written from where it lies, so that a file that many download is in memory once, and a slow
    /// reader holds no more of it than its socket's buffer.
    void respond(wire::Response answer, bool keepAlive) {
        body_ = answer.file ? std::move(answer.file) : std::make_shared<const std::string>(std::move(answer.body));
        response_ = {};
        response_.result(answer.status);
        response_.set(http::field::content_type, answer.contentType);
        if (answer.status == kUpgradeRequired) response_.set(http::field::upgrade, "websocket");
        response_.keep_alive(keepAlive);
        response_.body() = {body_->data(), body_->size()};
        response_.prepare_payload();
        stream_.expires_after(kResponseTimeout);
        answering_ = true;
        http::async_write(stream_, response_, [self = shared_from_this(), keepAlive](error_code error, std::size_t) {
            self->answering_ = false;
            if (error) return;
            self->response_ = {};
            self->body_.reset();
            keepAlive && !self->context_.closing ? self->read() : self->finish();
        });
    }

    /// Closing a socket with unread input resets it, and the client might lose the answer.
    void finish() {
        error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        if (context_.closing) return;
        stream_.expires_after(context_.options.requestTimeout);
        drain();
    }

    void drain() {
        stream_.async_read_some(buffer_.prepare(kDrainBytes),
                                [self = shared_from_this()](error_code error, std::size_t) {
                                    if (!error) self->drain();
                                });
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::shared_ptr<const std::string> body_;
    http::response<http::span_body<const char>> response_;
    /// From a request's arrival until its answer is written, on a worker or here.
    bool answering_ = false;
};

}  // namespace

class Server::Listener {
public:
    Listener(wire::Endpoint& endpoint, ServerOptions options)
        : workers_(std::max<std::size_t>(options.workers, 1)),
          context_{endpoint, std::move(options), workers_},
          acceptor_(listenAt(io_, context_.options.listen)) {
        if (context_.options.workers == 0) throw std::invalid_argument("the server needs at least one worker");
        for (const std::string& proxy : context_.options.trustedProxies) {
            error_code malformed;
            context_.trustedProxies.push_back(plain(asio::ip::make_address(proxy, malformed)));
            if (malformed) throw std::invalid_argument(fmt::format("'{}' is not a numeric address", proxy));
        }
        tick();
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    /// The workers finish what they are answering first, since their answers go to `io_`. The connections die with
    /// `io_`, one by one, and must not write to each other as they go.
    ~Listener() {
        workers_.join();
        context_.stopped = true;
        context_.onLastConnection = nullptr;  // Its timers are gone before the connections that die with `io_`.
    }

    [[nodiscard]] std::string address() const {
        const tcp::endpoint local = acceptor_.local_endpoint();
        const std::string host = local.address().to_string();
        return fmt::format("http://{}:{}", local.address().is_v6() ? '[' + host + ']' : host, local.port());
    }

    /// The first signal stops the server as `stopGently` does, and a second one at once.
    void stopOnSignals() {
        signals_.add(SIGTERM);
        signals_.add(SIGINT);
        signals_.async_wait([this](error_code error, int number) {
            if (error) return;
            signals_.async_wait([this](error_code again, int second) {
                if (!again) cutShort(fmt::format("at once on a second {}", signalName(second)));
            });
            stopGently(signalName(number));
        });
    }

    void stopGently(const std::string& cause) {
        if (std::exchange(stopping_, true)) return;
        context_.endpoint.stopTakingPlayers();
        const std::size_t rooms = context_.endpoint.roomsInRace();
        context_.options.log(rooms == 0
                                 ? fmt::format("stopping on {}: no race is in progress", cause)
                                 : fmt::format("stopping on {}: taking no new players, and waiting up to {}s for "
                                               "the races in {} to end",
                                               cause, seconds(context_.options.stopLimit), roomsText(rooms)));
        limit_.expires_after(context_.options.stopLimit);
        limit_.async_wait([this](error_code cancelled) {
            if (!cancelled) cutShort(fmt::format("at the stop limit of {}s", seconds(context_.options.stopLimit)));
        });
        closeOnceRacesEnd();
    }

    [[nodiscard]] bool wasCutShort() const { return cutShort_; }

    asio::io_context& io() { return io_; }

private:
    /// After a failure, such as running out of descriptors, accepting rests until the next tick.
    void accept() {
        accepting_ = true;
        acceptor_.async_accept([this](error_code error, tcp::socket socket) {
            accepting_ = false;
            if (error) return;
            socket.set_option(tcp::no_delay(true), error);
            admit(std::move(socket));
            accept();
        });
    }

    /// A connection that comes through a trusted proxy is anybody's, and the proxy limits those; any other counts
    /// towards its network's share. A connection that is turned away is closed.
    void admit(tcp::socket socket) {
        if (context_.connections.size() >= context_.options.maxConnections) return;
        error_code unknown;
        const asio::ip::address peer = plain(socket.remote_endpoint(unknown).address());
        std::string network;
        if (!unknown && !isTrusted(peer, context_.trustedProxies))
            network = context_.endpoint.networkOf(peer.to_string());
        const auto held = context_.connectionsOf.find(network);
        const std::size_t share = context_.options.maxConnectionsPerAddress;
        if (share > 0 && held != context_.connectionsOf.end() && held->second >= share) {
            return context_.endpoint.refusedConnection(network);
        }
        std::make_shared<HttpConnection>(context_, std::move(socket), std::move(network))->read();
    }

    void tick() {
        if (context_.closing) return;
        if (!accepting_) accept();
        context_.endpoint.tick();
        if (stopping_) closeOnceRacesEnd();
        ticker_.expires_after(kTickPeriod);
        ticker_.async_wait([this](error_code) { tick(); });
    }

    /// Until then, requests and channels are served as usual, since a race needs its channels and its records.
    void closeOnceRacesEnd() {
        if (context_.closing || context_.endpoint.holdsRaces()) return;
        context_.closing = true;
        error_code ignored;
        acceptor_.close(ignored);
        ticker_.cancel();
        context_.onLastConnection = [this] { finish(); };
        if (context_.connections.empty()) return finish();
        for (Counted* connection : std::vector(context_.connections.begin(), context_.connections.end())) {
            connection->close();
        }
    }

    static double seconds(std::chrono::milliseconds duration) {
        return std::chrono::duration<double>(duration).count();
    }

    void cutShort(const std::string& when) {
        const std::size_t rooms = context_.endpoint.roomsInRace();
        cutShort_ = true;
        context_.options.log(rooms == 0
                                 ? fmt::format("stopped {}, while answers were still being sent", when)
                                 : fmt::format("stopped {}, with the races in {} still going", when, roomsText(rooms)));
        io_.stop();
    }

    /// Leaves `run` with nothing to do.
    void finish() {
        if (stopping_) context_.options.log("stopped: every race had ended and every answer had gone");
        context_.onLastConnection = nullptr;
        limit_.cancel();
        signals_.cancel();
    }

    asio::thread_pool workers_;
    Context context_;
    asio::io_context io_{1};
    tcp::acceptor acceptor_;
    asio::steady_timer ticker_{io_};
    asio::signal_set signals_{io_};
    asio::steady_timer limit_{io_};
    bool accepting_ = false;
    bool stopping_ = false;
    bool cutShort_ = false;
};

Server::Server(wire::Endpoint& endpoint, ServerOptions options)
    : listener_(std::make_unique<Listener>(endpoint, std::move(options))) {}

Server::~Server() = default;

std::string Server::address() const {
    return listener_->address();
}

void Server::stopOnSignals() {
    listener_->stopOnSignals();
}

void Server::run() {
    listener_->io().run();
}

void Server::stop() {
    listener_->io().stop();
}

void Server::stopGently() {
    asio::post(listener_->io(), [this] { listener_->stopGently("request"); });
}

bool Server::cutShort() const {
    return listener_->wasCutShort();
}

}  // namespace quorbly::backend
