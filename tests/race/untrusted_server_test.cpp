/*
 * Runs a racer against a server behind a TLS proxy whose certificate is self-signed. With no
 * settings of its own the racer's search must end in a refusal that says why, and with a settings
 * file naming the proxy's certificate it must go on.
 */
#include "backend/tls_proxy.h"
#include "platform/engine/core/files.h"
#include "race/racer.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using UntrustedServer = Arena;

TEST_F(UntrustedServer, IsToldAsThatAndLoggedWithTheReason) {
    const ServerProcess server;
    const TlsProxy proxy(server.address());
    const std::string address = fmt::format("https://localhost:{}", proxy.port());
    Racer& ann = addRacer(address);
    ann.search();
    runUntil([&] { return ann.game().dialog() == "Note"; }, 10);
    // The player must be able to tell a refused certificate from a lost connection, so the offline
    // text may not appear as well.
    EXPECT_THAT(ann.game().texts(), AllOf(Contains(HasSubstr("not trusted")), Not(Contains(HasSubstr("No Internet")))));
    EXPECT_THAT(ann.errors, Contains(AllOf(HasSubstr(address), HasSubstr("not trusted"), HasSubstr("self-signed"))));
    ann.tap("btnOK");
    runUntil([&] { return ann.game().dialog().empty(); }, 5);
}

TEST_F(UntrustedServer, IsTrustedOnceTheSettingsNameItsAuthority) {
    const ServerProcess server;
    const TlsProxy proxy(server.address());
    const TempFolder folder;
    const std::filesystem::path settings = folder.path() / "settings.json";
    // Doubled braces are fmt's escape for single ones, so the file holds one JSON object.
    ASSERT_TRUE(
        writeFile(settings, fmt::format(R"({{"certificateAuthorities": "{}"}})", proxy.certificateFile().string())));
    Racer& ann = racers.emplace_back();
    ann.options.game.server = fmt::format("https://localhost:{}", proxy.port());
    ann.options.game.settingsOverrides = settings;
    ann.getReady();
    ann.search();
    runUntil([&] { return ann.game().dialog() == kSearchDialog; }, 10);
    // A refusal could still follow the search dialog's opening, so the dialog must outlast a
    // further run.
    run(3);
    EXPECT_EQ(ann.game().dialog(), kSearchDialog);
    EXPECT_THAT(ann.errors, Not(Contains(HasSubstr("not trusted"))));
    // The proxy waits for its clients to leave.
    racers.clear();
}

}  // namespace
}  // namespace quorbly
