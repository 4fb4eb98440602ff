// The nginx site that docs/server.md gives, run as it is written, in front of a real server.
#include <csignal>
#include <fstream>
#include <sstream>

#include <netinet/in.h>
#include <sys/socket.h>

#include "backend_fixture.h"
#include "loopback_socket.h"
#include "platform/desktop/network/curl_http.h"
#include "platform/desktop/network/web_socket_channels.h"
#include "platform/engine/core/files.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tests that need this program are skipped when it is not at this path.
constexpr char kNginx[] = "/usr/sbin/nginx";

/// The first block of nginx's language in the document.
std::string siteOf(const std::filesystem::path& document) {
    std::ifstream text(document);
    std::string site;
    bool inside = false;
    for (std::string line; std::getline(text, line);) {
        // The order of the three lines keeps both fences out of the result: the closing one is
        // tested before appending, and the opening one sets `inside` only after its own line was
        // passed over. A document without such a block gives an empty string, on which the first
        // `replace` fails.
        if (inside && line == "```") break;
        if (inside) site += line + '\n';
        inside = inside || line == "```nginx";
    }
    return site;
}

/// Replaces what an operator writes for their own machine, and fails when the site no longer has it.
void replace(std::string& site, const std::string& from, const std::string& to) {
    const std::size_t found = site.find(from);
    // A fatal assertion returns from this function only; the caller carries on with the text
    // unchanged, and the test is already marked as failed. Just the first occurrence is replaced.
    ASSERT_NE(found, std::string::npos) << "the site has no " << from;
    site.replace(found, from.size(), to);
}

// Binding to port 0 makes the system pick a port, and `getsockname` reads back which one, in
// network byte order. The probe is closed at once so that nginx can bind to it.
int freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopbackAt(0);
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<const sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

// True only when the shell command exits with 0. Its output is thrown away.
bool run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

/// An authority of the test's own, and a certificate from it for "localhost".
struct Authority {
    // The steps need each other's files: the authority's key and certificate, then the site's key
    // and request, then the signature over that request. `&&` stops at the first failure, so
    // `made` is true only if all of them worked. The names file is needed because clients compare
    // the host with the certificate's alternative names.
    Authority() {
        const std::string in = folder.path().string() + '/';
        made = writeFile(folder.path() / "names.ext", "subjectAltName=DNS:localhost\n") &&
               run(fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 "
                               "-subj '/CN=Quorbly test authority' -keyout {0}ca.key -out {0}ca.pem",
                               in)) &&
               run(fmt::format("openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost "
                               "-keyout {0}site.key -out {0}site.csr",
                               in)) &&
               run(fmt::format("openssl x509 -req -days 1 -in {0}site.csr -CA {0}ca.pem -CAkey {0}ca.key "
                               "-CAcreateserial -extfile {0}names.ext -out {0}site.pem",
                               in));
    }

    TempFolder folder;
    bool made = false;
};

/// nginx in a folder of its own, with the site from the document, until the end of the test.
class Nginx {
public:
    explicit Nginx(const std::string& site) {
        // In the format below {1} is this folder, and doubled braces come out as single ones. {0}
        // is set only when the test runs as root: nginx would otherwise switch its workers to
        // another user, who may have no access to the test's folder.
        const std::string root = folder_.path().string();
        // What Debian's /etc/nginx/nginx.conf gives, in the test's own folder.
        const bool written =
            writeFile(folder_.path() / "quorbly", site) &&
            writeFile(
                folder_.path() / "nginx.conf",
                fmt::format("{0} pid {1}/nginx.pid; error_log {1}/error.log;\n"
                            "events {{ worker_connections 1024; }}\n"
                            "http {{ access_log off; client_body_temp_path {1}/body; proxy_temp_path {1}/proxy;\n"
                            "       fastcgi_temp_path {1}/fastcgi; uwsgi_temp_path {1}/uwsgi; scgi_temp_path {1}/scgi;"
                            "\n       include {1}/quorbly; }}\n",
                            geteuid() == 0 ? "user root;" : "", root));
        // Thrown before the fork, so no process is left behind; the destructor does not run for an
        // object whose constructor throws.
        if (!written) throw std::runtime_error("cannot write nginx's configuration");
        pid_ = fork();
        if (pid_ == 0) {
            // The kernel kills nginx if the test dies without reaching the destructor, and the
            // setting survives the `execl` below.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // With "daemon off;" the main nginx process stays the forked child itself, so `pid_`
            // is the process that the signals and `waitpid` reach. As a daemon it would fork away
            // and the child would end at once.
            execl(kNginx, kNginx, "-p", root.c_str(), "-c", (root + "/nginx.conf").c_str(), "-e",
                  (root + "/error.log").c_str(), "-g", "daemon off;", nullptr);
            _exit(EXIT_FAILURE);
        }
    }
    // Two copies would both signal and wait for the same process.
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;
    ~Nginx() {
        ::kill(pid_, SIGTERM);
        // Waiting here means that nginx is gone before `folder_`, which holds its files, is
        // destroyed.
        waitpid(pid_, nullptr, 0);
    }

    /// What a reload does: new workers, while the old ones finish their connections.
    void reload() const { ::kill(pid_, SIGHUP); }
    [[nodiscard]] std::string errors() const { return readFile(folder_.path() / "error.log").value_or(""); }

private:
    TempFolder folder_;
    pid_t pid_ = 0;
};

/// A game that trusts the test's authority, with the services that it has beside its match.
struct ProxiedDevice : Tracked {
    // Both transports share one set of authorities, so HTTP requests and channels accept the
    // test's certificate alike.
    ProxiedDevice(const std::string& address, const std::filesystem::path& authority)
        : trusted(std::make_shared<TrustedAuthorities>(authority)),
          http(trusted),
          channels(trusted),
          hosted({.serverAddress = address}, http, channels, store, secrets) {
        hosted.push().messageReceived.connect(*this, [this](const PushData& data) { pushed.push_back(data); });
    }

    // The order matters as members are built from top to bottom: `trusted` comes before the two
    // transports, and they and the stores come before `hosted`.
    MemoryStore store;
    EncryptedPreferenceStore secrets{store, randomStoreSecret()};
    std::shared_ptr<const TrustedAuthorities> trusted;
    CurlHttp http;
    WebSocketChannels channels;
    HostedServices hosted;
    Player player{hosted.gameServer()};
    std::vector<PushData> pushed;
};

// The devices of these tests live in `proxied`, while the base's `devices` stays empty. The base's
// frames therefore only advance the clock here, and `pumpUntil` does the pumping. A test that
// calls plain `runUntil` would wait for answers that are never picked up.
class BehindNginx : public BackendFixture {
protected:
    void SetUp() override {
        // A skip or a fatal failure in SetUp keeps the test's body from running, so the bodies can
        // count on a listening nginx.
        if (!std::filesystem::exists(kNginx)) GTEST_SKIP() << "nginx is not installed (apt-get install nginx)";
        ASSERT_TRUE(authority.made) << "openssl could not make the test's authority";
        start(site());
    }

    /// The document's site, on this machine.
    std::string site() {
        std::string site = siteOf(QUORBLY_SERVER_DOCUMENT);
        // Each call picks a new port and stores it for `start`, `listening` and the address, so
        // the site passed to `start` has to be the one made last.
        port = freePort();
        replace(site, "listen 443 ssl;", fmt::format("listen 127.0.0.1:{} ssl;", port));
        replace(site, "listen [::]:443 ssl;", "");
        replace(site, "server_name play.example.com;", "server_name localhost;");
        replace(site, "/etc/letsencrypt/live/play.example.com/fullchain.pem", authority.folder.path() / "site.pem");
        replace(site, "/etc/letsencrypt/live/play.example.com/privkey.pem", authority.folder.path() / "site.key");
        // Sends the proxied requests to the port of this test's server process instead of the
        // document's.
        replace(site, "http://127.0.0.1:8470", server.address());
        return site;
    }

    void start(const std::string& site) {
        // The old nginx is stopped and waited for before another is started; a test may call this
        // again after SetUp with a changed site.
        nginx.reset();
        nginx.emplace(site);
        address = fmt::format("https://localhost:{}", port);
        serverAddress = address;  // Which also gives each frame a moment of real time.
        ASSERT_TRUE(listening()) << nginx->errors();
    }

    bool listening() {
        // Waits up to 100 times 50 ms, about 5 s of real time. A socket whose connect failed is
        // not used again, so each attempt opens a new one. A plain TCP connection is enough to
        // show that nginx listens.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in at = loopbackAt(port);
            const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
            close(probe);
            if (connected) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    ProxiedDevice& device() { return proxied.emplace_back(address, authority.folder.path() / "ca.pem"); }

    bool pumpUntil(const std::function<bool()>& done) {
        // The pumping sits inside the condition, so it happens before each frame and once more at
        // the end. `done` is asked after the devices have been pumped and sees what that brought.
        return runUntil([&] {
            for (ProxiedDevice& each : proxied) {
                each.hosted.pump();
                each.hosted.gameServer().dispatch(clock.utc().time_since_epoch());
            }
            return done();
        });
    }

    void pumpFor(std::chrono::milliseconds time) {
        // Measured in real time, because nginx and the server do not follow the manual clock. Each
        // frame sleeps at least 1 ms, so one second takes at most about 1,000 frames, far below
        // the limit of `runUntil`.
        const auto end = std::chrono::steady_clock::now() + time;
        EXPECT_TRUE(pumpUntil([&] { return std::chrono::steady_clock::now() >= end; }));
    }

    // Hides the base's `send`, which takes a TestDevice. It uses the device's curl transport
    // directly, so the request really passes through nginx.
    HttpResponse send(ProxiedDevice& from, const HttpRequest& request) {
        Reply<HttpResponse> reply;
        from.http.send(request, reply.callback());
        EXPECT_TRUE(pumpUntil([&] { return reply.arrived(); }));
        return *reply;
    }

    // Built from top to bottom: `server` needs the path of `content`, and nginx is started later,
    // in SetUp. Destruction goes the other way, so the devices go first, then nginx, then the
    // server behind it.
    Authority authority;
    TempFolder content;
    ServerProcess server{{"--content", content.path(), "--trusted-proxy", "127.0.0.1"}};
    std::optional<Nginx> nginx;
    int port = 0;
    std::string address;
    std::list<ProxiedDevice> proxied;
};

TEST_F(BehindNginx, AGameRacesGetsItsContentAndItsPushMessagesAndAReloadCutsNoRace) {
    // A million bytes, so that the body has to come through the proxy in many pieces; its full
    // size is checked below.
    ASSERT_TRUE(writeFile(content.path() / "pvp_data.json", std::string(1'000'000, 'p')));
    ProxiedDevice& ann = device();
    ProxiedDevice& bob = device();

    // The content set's addresses are the proxy's, port and all.
    const HttpResponse listing = send(ann, {.url = ann.hosted.contentUrl("main_config.json")});
    ASSERT_TRUE(listing.ok()) << listing.error;
    const std::string puzzles = Json::parse(listing.body).at("WordHits");
    EXPECT_THAT(puzzles, testing::StartsWith(address + "/"));
    EXPECT_EQ(send(ann, {.url = puzzles}).body.size(), 1'000'000u);

    // Subscribed long before the message is sent at the end, so the push channel too has to live
    // through the reload.
    ann.hosted.push().subscribe(wire::kEveryoneTopic);
    ann.player.server.connect("ann");
    bob.player.server.connect("bob");
    // Two users in both copies of the room mean that both players have joined, and chat can go
    // either way.
    ASSERT_TRUE(pumpUntil([&] { return ann.player.room.users.size() == 2 && bob.player.room.users.size() == 2; }));
    bob.player.server.sendPrivateChat("ann", "before");
    ASSERT_TRUE(pumpUntil([&] { return ann.player.heard.size() == 1; }));
    // One chat has already arrived, so the route is known to work. The test connects neither
    // player again after this point, and the second chat has to arrive in the same race.
    nginx->reload();
    pumpFor(1s);  // The old workers keep the race's connections meanwhile.
    bob.player.server.sendPrivateChat("ann", "after");
    ASSERT_TRUE(pumpUntil([&] { return ann.player.heard.size() == 2; }));
    EXPECT_THAT(ann.player.heard, ElementsAre("bob: before", "bob: after"));

    // Sent by the device that did not subscribe, with the operator's token, so the message reaches
    // the other one by its topic alone.
    const HttpResponse sent =
        send(bob, {.method = "POST",
                   .url = address + wire::kSendPushPath,
                   .headers = {{"Authorization", fmt::format("Bearer {}", ServerProcess::kOperatorToken)}},
                   .body = R"({"topic": "orvex_all", "data": {"special_gifts": "Extra_Coins|A gift|100"}})"});
    EXPECT_TRUE(sent.ok()) << sent.error;
    ASSERT_TRUE(pumpUntil([&] { return !ann.pushed.empty(); }));
    EXPECT_EQ(ann.pushed[0].at("special_gifts"), "Extra_Coins|A gift|100");
}

TEST_F(BehindNginx, AGamesStartPassesTheRateLimitAndAFloodDoesNot) {
    ProxiedDevice& ann = device();
    const auto statuses = [&](int count) {
        // Made at full size and never resized, since the callbacks refer to its elements. All
        // requests are sent before the first pump, so they reach nginx as a burst and not one
        // after another.
        std::vector<Reply<HttpResponse>> replies(count);
        for (Reply<HttpResponse>& reply : replies)
            ann.http.send({.url = address + wire::kSettingsPath}, reply.callback());
        EXPECT_TRUE(pumpUntil([&] { return std::ranges::all_of(replies, &Reply<HttpResponse>::arrived); }));
        std::map<int, int> counted;
        for (const Reply<HttpResponse>& reply : replies) ++counted[reply->status];
        return counted;
    };
    // Comparing the whole map also rules out other statuses: one 429 among the 14 would add a
    // second entry.
    EXPECT_EQ(statuses(14), (std::map<int, int>{{200, 14}}));
    // A real sleep, as nginx measures its rate in real time: 5 s at ten a second make room for 50
    // requests, more than the 14 just sent.
    std::this_thread::sleep_for(5s);  // At ten a second, the burst is whole again.
    // `[429]` gives 0 when no request was refused, so the check then fails without throwing.
    EXPECT_GT(statuses(100)[429], 0);
}

TEST_F(BehindNginx, WithoutTheUpgradeLinesAChannelSaysThatItNeedsTheUpgrade) {
    // Without these two lines nginx does not pass the client's Upgrade header on and sends a
    // Connection header of its own, so the server sees an ordinary request.
    std::string dropping = site();
    replace(dropping, "proxy_set_header Upgrade $http_upgrade;", "");
    replace(dropping, "proxy_set_header Connection $connection_upgrade;", "");
    start(dropping);
    ProxiedDevice& ann = device();
    for (const char* path : {wire::kRoomsChannelPath, wire::kPushChannelPath}) {
        // The client sends a complete WebSocket handshake, so the missing upgrade can only come
        // from the proxy. Both channels must answer 426 with a text that names the cause, which
        // helps an operator whose site lacks the lines.
        const HttpResponse answer = send(ann, {.url = address + path,
                                               .headers = {{"Upgrade", "websocket"},
                                                           {"Connection", "Upgrade"},
                                                           {"Sec-WebSocket-Version", "13"},
                                                           {"Sec-WebSocket-Key", "dGhlIHNhbXBsZSBub25jZQ=="}}});
        EXPECT_EQ(answer.status, 426) << path;
        EXPECT_THAT(answer.body, HasSubstr("WebSocket channel")) << path;
    }
}

}  // namespace
}  // namespace quorbly
