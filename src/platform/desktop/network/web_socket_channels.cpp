/*
 * Runs WebSocket connections on one network thread while the game uses them from its main thread.
 * open returns a WebSocketChannel, which posts its work to the io_context; there the address is
 * parsed and a WebSocket made, which resolves, connects, secures itself for https and upgrades.
 * What it hears goes into the shared Inbox, and events reach the game when pump empties that. A
 * socket's state needs no lock, because only the network thread touches it. Destroying the channel
 * closes the connection without waiting for it.
 */
#include "platform/desktop/network/web_socket_channels.h"

#include <deque>
#include <future>
#include <mutex>
#include <optional>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <curl/curl.h>

#include "platform/services/transport/mailbox.h"
#include "platform/services/transport/untrusted_server.h"

namespace quorbly {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using TlsStream = asio::ssl::stream<beast::tcp_stream>;

/// How long a connection may take to be made before it counts as lost.
constexpr std::chrono::seconds kPatience{10};
/// A connection that hears nothing is pinged after half of this, and lost when the other half passes without an answer.
/// So it is never given up sooner than half of it: longer than a game server keeps the seat of a silent player, so a
/// stall that the server forgives does not cost the game its connection.
constexpr std::chrono::seconds kSilencePatience{30};
constexpr std::chrono::milliseconds kFarewell{200};
constexpr std::size_t kMaxMessageBytes = 256 * 1024;
constexpr std::size_t kMaxQueuedBytes = 16 * 1024 * 1024;

struct Address {
    bool secure = false;
    std::string host;  ///< An IPv6 address keeps its brackets.
    std::string port;
    std::string path;

    // "[::1]" becomes "::1", the form that the resolver and the certificate check take. The
    // handshake's host field keeps the brackets.
    [[nodiscard]] std::string bareHost() const {
        return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
    }
};

/// Reads the address as the HTTP transport does.
std::optional<Address> parseAddress(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) return std::nullopt;
    auto part = [&](CURLUPart which) {
        char* value = nullptr;
        // Fills in the scheme's port when the address names none: 443 for https. A part that is
        // missing stays null and becomes an empty string.
        curl_url_get(url.get(), which, &value, CURLU_DEFAULT_PORT);
        const std::unique_ptr<char, decltype(&curl_free)> owner(value, curl_free);
        return std::string(value ? value : "");
    };
    const std::string scheme = part(CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return Address{scheme == "https", part(CURLUPART_HOST), part(CURLUPART_PORT), part(CURLUPART_PATH)};
}

/// Carries events from the network thread to the main one.
class Inbox {
public:
    /// False when so much is waiting that the connection had better end.
    bool post(const Callback<std::string>& event, std::string text) {
        const std::scoped_lock lock(mutex_);
        // The event's own size is counted too, so a flood of empty messages also reaches the
        // limit. The text that passes it is still queued; false only tells the caller to stop.
        bytes_ += text.size() + sizeof event;
        mailbox_.post([event, text = std::move(text)] { event(text); });
        return bytes_ <= kMaxQueuedBytes;
    }

    void deliver() {
        std::unique_lock lock(mutex_);
        // Takes the queue out under the lock and runs the callbacks after it, so a slow callback
        // does not hold up the network thread.
        Mailbox arrived = std::exchange(mailbox_, {});
        bytes_ = 0;
        lock.unlock();
        arrived.deliver();
    }

private:
    std::mutex mutex_;
    Mailbox mailbox_;
    std::size_t bytes_ = 0;
};

/// A connection as the network thread holds it.
class Socket {
public:
    virtual ~Socket() = default;

    virtual void connect() = 0;
    virtual void send(std::string message) = 0;
    virtual void close() = 0;
};

// Goes through resolving, connecting, securing and upgrading in turn, then reads and writes side
// by side. Each pending operation holds a shared_ptr to the socket, so it outlives the channel
// until the last handler has run. `ended_` is final: once set, nothing new starts.
template <class Stream>
class WebSocket final : public Socket, public std::enable_shared_from_this<WebSocket<Stream>> {
public:
    WebSocket(Address address, ChannelEvents events, Inbox& inbox, Callback<std::string> report, asio::io_context& io,
              auto&... tls)
        : address_(std::move(address)),
          events_(std::move(events)),
          inbox_(inbox),
          report_(std::move(report)),
          resolver_(io),
          stream_(io, tls...) {}

    void connect() override {
        resolver_.async_resolve(address_.bareHost(), address_.port,
                                then([this](const tcp::resolver::results_type& found) {
                                    lowest().expires_after(kPatience);
                                    lowest().async_connect(found, then([this](const tcp::endpoint&) { secure(); }));
                                }));
    }

    void send(std::string message) override {
        if (ended_) return;
        outgoing_.push_back(std::move(message));
        // A stream takes one write at a time. A first message starts it; a second finds the size
        // at 2 and waits for the running write to come to it. Before the handshake messages just
        // queue up, and upgrade sends them.
        if (open_ && outgoing_.size() == 1) write();
    }

    void close() override {
        closing_ = true;
        // A connection still being made is dropped at once. An open one first sends what is
        // queued: a running write ends with the closing frame, and with an empty queue it is
        // started here.
        if (!open_) return end("Closed");
        if (outgoing_.empty() && !ended_) write();
    }

private:
    /// A completion handler that keeps the socket alive, and goes on only while all is well.
    auto then(auto next) {
        return [self = this->shared_from_this(), next](error_code error, const auto&... results) -> void {
            if (error) self->end(error.message());
            if (!self->ended_) next(results...);
        };
    }

    beast::tcp_stream& lowest() { return beast::get_lowest_layer(stream_); }

    void secure() {
        error_code ignored;
        lowest().socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            TlsStream& tls = stream_.next_layer();
            std::string host = address_.bareHost();
            SSL* connection = tls.native_handle();
            SSL_ctrl(connection, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, host.data());
            // OpenSSL's own check of the name leaves its reason in the result, as curl's check of a request does.
            X509_VERIFY_PARAM* check = SSL_get0_param(connection);
            X509_VERIFY_PARAM_set_hostflags(check, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            if (X509_VERIFY_PARAM_set1_ip_asc(check, host.c_str()) != 1)
                X509_VERIFY_PARAM_set1_host(check, host.c_str(), 0);
            tls.set_verify_mode(asio::ssl::verify_peer);
            // Does not use then, which would end with the general error before the certificate's
            // own reason could be read.
            tls.async_handshake(asio::ssl::stream_base::client, [self = this->shared_from_this()](error_code error) {
                if (!error) return self->ended_ ? void() : self->upgrade();
                const std::string rejection =
                    TrustedAuthorities::rejectionOf(self->stream_.next_layer().native_handle());
                self->end(rejection.empty() ? error.message() : untrustedServer(rejection));
            });
        } else {
            upgrade();
        }
    }

    void upgrade() {
        // The deadline set before connecting also covered the TLS handshake. From here the
        // websocket's own timeouts take over, and the two must not run together.
        lowest().expires_never();
        stream_.set_option(websocket::stream_base::timeout{kPatience, kSilencePatience, true});
        stream_.read_message_max(kMaxMessageBytes);
        stream_.async_handshake(address_.host + ':' + address_.port, address_.path, then([this] {
                                    open_ = true;
                                    read();
                                    write();
                                }));
    }

    void read() {
        stream_.async_read(incoming_, then([this](std::size_t) {
                               if (!inbox_.post(events_.onMessage, beast::buffers_to_string(incoming_.data()))) {
                                   return end("The server sends too much");
                               }
                               // The buffer grows with each read, so it is emptied before the
                               // next; otherwise each message would arrive with the earlier ones
                               // in front.
                               incoming_.clear();
                               read();
                           }));
    }

    /// Writes the queue and then, once the channel is gone, the closing frame.
    void write() {
        if (!outgoing_.empty()) {
            // The buffer only points at the string, so it stays at the front of the queue until it
            // is written. Messages added meanwhile do not move it.
            stream_.async_write(asio::buffer(outgoing_.front()), then([this](std::size_t) {
                                    outgoing_.pop_front();
                                    write();
                                }));
        } else if (closing_) {
            stream_.async_close(websocket::close_code::normal, then([this] { end("Closed"); }));
        }
    }

    void end(const std::string& reason) {
        // Closing the socket makes pending operations fail and come back here, so only the first
        // reason counts and onClosed is posted once.
        if (std::exchange(ended_, true)) return;
        resolver_.cancel();
        lowest().close();
        stream_.set_option(
            websocket::stream_base::timeout{websocket::stream_base::none(), websocket::stream_base::none(), false});
        inbox_.post(events_.onClosed, reason);
    }

    Address address_;
    ChannelEvents events_;
    Inbox& inbox_;
    Callback<std::string> report_;
    tcp::resolver resolver_;
    websocket::stream<Stream, false> stream_;
    beast::flat_buffer incoming_;
    std::deque<std::string> outgoing_;
    bool open_ = false;
    bool closing_ = false;
    bool ended_ = false;
};

/// A connection as the main thread holds it. `socket_` is only touched on the network thread.
class WebSocketChannel final : public Channel, public Tracked {
public:
    using MakeSocket = std::function<std::shared_ptr<Socket>(ChannelEvents)>;

    WebSocketChannel(asio::io_context& io, ChannelEvents events, MakeSocket make) : io_(io) {
        ChannelEvents whileOpen{{*this, std::move(events.onMessage)}, {*this, std::move(events.onClosed)}};
        // Captures the shared cell and not this, since the channel may be gone when the work runs.
        // The single network thread takes posts in order, so the socket exists before a later send
        // or close looks for it.
        asio::post(io_, [socket = socket_, make = std::move(make), whileOpen = std::move(whileOpen)] {
            *socket = make(whileOpen);
            if (*socket) (*socket)->connect();
        });
    }
    ~WebSocketChannel() override {
        withSocket([](Socket& socket) { socket.close(); });
    }

    void send(std::string message) override {
        withSocket([message = std::move(message)](Socket& socket) { socket.send(message); });
    }

private:
    void withSocket(std::function<void(Socket&)> action) {
        asio::post(io_, [socket = socket_, action = std::move(action)] {
            if (*socket) action(**socket);
        });
    }

    asio::io_context& io_;
    std::shared_ptr<std::shared_ptr<Socket>> socket_ = std::make_shared<std::shared_ptr<Socket>>();
};

}  // namespace

class WebSocketChannels::Worker : public Tracked {
public:
    Worker(std::shared_ptr<const TrustedAuthorities> authorities, Log log)
        : authorities_(std::move(authorities)), log_(std::move(log)) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    // Without the work guard the thread ends once the last closing frame is dealt with. After 200
    // ms io_ is stopped regardless, so a silent server cannot hold up the exit. Channels refer to
    // io_, so they have to be destroyed first.
    ~Worker() {
        work_.reset();
        thread_.wait_for(kFarewell);
        io_.stop();
    }

    std::unique_ptr<Channel> open(const std::string& url, ChannelEvents events) {
        return std::make_unique<WebSocketChannel>(
            io_, std::move(events), [this, url](const ChannelEvents& each) { return makeSocket(url, each); });
    }

    void pump() { inbox_.deliver(); }

private:
    /// Runs on the network thread, because reading the authorities takes longer than a frame.
    std::shared_ptr<Socket> makeSocket(const std::string& url, const ChannelEvents& events) {
        const std::optional<Address> address = parseAddress(url);
        if (!address) {
            inbox_.post(events.onClosed, "Not a web address");
            return nullptr;
        }
        if (address->secure) {
            return std::make_shared<WebSocket<TlsStream>>(*address, events, inbox_, report_, io_, tls());
        }
        return std::make_shared<WebSocket<beast::tcp_stream>>(*address, events, inbox_, report_, io_);
    }

    // One context serves all secure connections. Only makeSocket calls this, on the network
    // thread, so it needs no lock.
    asio::ssl::context& tls() {
        if (tls_) return *tls_;
        tls_.emplace(asio::ssl::context::tls_client);
        authorities_->trustIn(tls_->native_handle());
        return *tls_;
    }

    std::shared_ptr<const TrustedAuthorities> authorities_;
    Log log_;
    Callback<std::string> report_{*this, [this](const std::string& line) { log_.error("{}", line); }};
    Inbox inbox_;
    std::optional<asio::ssl::context> tls_;
    asio::io_context io_{1};
    asio::executor_work_guard<asio::io_context::executor_type> work_{io_.get_executor()};
    // Stands last, so the thread starts when all it uses is made. It is also destroyed first, and
    // a future from std::async waits there for the thread to end.
    std::future<void> thread_ = std::async(std::launch::async, [this] { io_.run(); });
};

WebSocketChannels::WebSocketChannels(std::shared_ptr<const TrustedAuthorities> authorities, Log log)
    : worker_(std::make_unique<Worker>(std::move(authorities), std::move(log))) {}

WebSocketChannels::~WebSocketChannels() = default;

std::unique_ptr<Channel> WebSocketChannels::open(const std::string& url, ChannelEvents events) {
    return worker_->open(url, std::move(events));
}

void WebSocketChannels::pump() {
    worker_->pump();
}

}  // namespace quorbly
