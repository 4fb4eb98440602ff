#include "backend_fixture.h"
#include "platform/desktop/network/curl_http.h"
#include "platform/desktop/network/web_socket_channels.h"
#include "support/server_process.h"
#include "tls_proxy.h"

namespace quorbly {
namespace {

using Tls = BackendFixture;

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
        CurlHttp http(authorities);
        WebSocketChannels channels(authorities);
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
        EXPECT_EQ(player.connection, accepted ? RoomResult::Success : RoomResult::ConnectionLost) << serverAddress;
    }
}

}  // namespace
}  // namespace quorbly
