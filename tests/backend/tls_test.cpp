#include "backend_fixture.h"
#include "platform/desktop/network/curl_http.h"
#include "platform/desktop/network/web_socket_channels.h"
#include "platform/services/transport/untrusted_server.h"
#include "support/server_process.h"
#include "tls_proxy.h"

namespace quorbly {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// What each transport says when it is refused, or empty when it got through.
struct Refusals {
    std::string request;
    std::string channel;
};

struct Tls : BackendFixture {
    Refusals refusalsOf(const std::string& address, const std::shared_ptr<const TrustedAuthorities>& trusted) {
        serverAddress = address;  // Which keeps the frames to real time.
        CurlHttp http(trusted);
        WebSocketChannels channels(trusted);
        Tracked owner;
        Reply<HttpResponse> reply;
        std::optional<std::string> closed;
        bool opened = false;
        http.get(address + wire::kSettingsPath, reply.callback());
        const std::unique_ptr<Channel> channel =
            channels.open(address + wire::kRoomsChannelPath, {{owner, [&](const std::string&) { opened = true; }},
                                                              {owner, [&](const std::string& why) { closed = why; }}});
        channel->send(R"({"op":"time"})");
        EXPECT_TRUE(runUntil([&] {
            http.pump();
            channels.pump();
            return reply.arrived() && (opened || closed);
        }));
        return {reply->error, opened ? "" : closed.value_or("")};
    }
};

TEST_F(Tls, BothTransportsNeedATrustedCertificateForTheRightHost) {
    const ServerProcess server;
    const TlsProxy proxy(server.address());
    const std::tuple<const char*, std::filesystem::path, bool> cases[] = {
        {"localhost", proxy.certificateFile(), true},
        {"127.0.0.1", proxy.certificateFile(), false},
        {"localhost", {}, false},
    };
    for (const auto& [host, authorities, accepted] : cases) {
        serverAddress = fmt::format("https://{}:{}", host, proxy.port());
        const auto trusted = std::make_shared<TrustedAuthorities>(authorities);
        CurlHttp http(trusted);
        WebSocketChannels channels(trusted);
        MemoryStore store;
        EncryptedPreferenceStore secrets(store, randomStoreSecret());
        DeviceSession device(http, serverAddress, secrets);
        GameServer client(channels, serverAddress + wire::kRoomsChannelPath, {}, device);
        Player player(client);
        Reply<HttpResponse> reply;
        http.get(serverAddress + wire::kSettingsPath, reply.callback());
        client.connect("");
        ASSERT_TRUE(runUntil([&] {
            http.pump();
            channels.pump();
            client.dispatch(clock.utc().time_since_epoch());
            return reply.arrived() && player.connection;
        }));
        EXPECT_EQ(reply->ok(), accepted) << serverAddress << reply->error;
        EXPECT_EQ(player.connection, accepted ? RoomResult::Success : RoomResult::UntrustedServer) << serverAddress;
    }
}

TEST_F(Tls, BothTransportsSayWhyTheyDoNotTrustACertificate) {
    const ServerProcess server;
    const TlsProxy proxy(server.address());
    const TlsProxy expired(server.address(), TlsProxy::Validity::Expired);
    const struct {
        std::string address;
        std::filesystem::path own;
        std::string requestReason;
        std::string channelReason;
    } cases[] = {
        {fmt::format("https://localhost:{}", proxy.port()), {}, "self-signed", "self-signed"},
        {fmt::format("https://localhost:{}", expired.port()), expired.certificateFile(), "expired", "expired"},
        {fmt::format("https://127.0.0.1:{}", proxy.port()), proxy.certificateFile(), "does not match", "mismatch"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.address);
        const Refusals refusals = refusalsOf(each.address, std::make_shared<TrustedAuthorities>(each.own));
        EXPECT_THAT(refusals.request, AllOf(StartsWith(kUntrustedServer), HasSubstr(each.requestReason)));
        EXPECT_THAT(refusals.channel, AllOf(StartsWith(kUntrustedServer), HasSubstr(each.channelReason)));
    }
}

TEST_F(Tls, BothTransportsTrustTheSameAuthorities) {
    const ServerProcess server;
    const TlsProxy proxy(server.address());
    const std::string address = fmt::format("https://localhost:{}", proxy.port());
    // An authority of one's own is trusted beside the system's, and so is the one that SSL_CERT_FILE names.
    const Refusals own = refusalsOf(address, std::make_shared<TrustedAuthorities>(proxy.certificateFile()));
    EXPECT_EQ(own.request, "");
    EXPECT_EQ(own.channel, "");

    setenv("SSL_CERT_FILE", proxy.certificateFile().c_str(), 1);
    const Refusals named = refusalsOf(address, std::make_shared<TrustedAuthorities>());
    unsetenv("SSL_CERT_FILE");
    EXPECT_EQ(named.request, "");
    EXPECT_EQ(named.channel, "");

    EXPECT_THAT([] { TrustedAuthorities("/nonexistent/authorities.pem"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("/nonexistent/authorities.pem")));
}

}  // namespace
}  // namespace quorbly
