/*
 * Feeds damaged text to the places where the game and its backend take text in: content files,
 * stored boards, pushed messages, match messages and requests. The tests start from sound samples
 * and spoil copies of them: mutate() cuts and inserts characters, while mutateJson() mostly
 * changes values and keeps the text parseable. Afterwards the player must still get to a screen or
 * a puzzle without losing coins, and the backend must refuse rather than fail. The damage comes
 * from one generator seeded by firstSeed(), so a seed repeats it.
 */
#include <nlohmann/json.hpp>

#include "endurance/endurance.h"
#include "online/cloud/user_controller.h"
#include "online/match/match_messages.h"
#include "platform/desktop/system/folders.h"
#include "platform/engine/core/files.h"
#include "platform/services/wire/routes.h"
#include "state/content/json_utils.h"

namespace quorbly {
namespace {

using nlohmann::json;

struct FuzzTest : Scenario {
    std::string mutate(std::string text) {
        constexpr std::array kScraps{"|",  "-",  ",",     "\"",   "{",    "]",           "{0",         "..",
                                     "-1", "99", "1e999", "\xff", "null", "99999999999", "2147483647", "%2F"};
        for (int edits = random.range(1, 4); edits > 0; --edits) {
            // The upper bound of range is excluded, so this runs from 0 to the length itself. A
            // position at the end appends, and one beyond it would make replace throw.
            const auto at = static_cast<std::size_t>(random.range(0, static_cast<int>(text.size()) + 1));
            // Takes out up to three characters, fewer near the end of the text. Taking one out of
            // 1-1 at position 1 and putting 99 in its place gives 1991.
            text.replace(at, random.range(0, 4), random.value() < 0.7F ? random.pick(kScraps) : "");
        }
        return text;
    }

    /// Keeps the text well-formed, so that it gets past the parser, and changes one value somewhere in it.
    void mutateValue(json& value) {
        // About one time in fourteen the descent stops early, and a whole list or object is
        // replaced, which can be the root.
        if (value.is_structured() && !value.empty() && random.value() < 0.93F) {
            return mutateValue(*std::next(value.begin(), random.range(0, static_cast<int>(value.size()))));
        }
        const std::array<json, 9> odd{nullptr, -1, 0, 2147483647, 1e300, "", true, json::array(), json::object()};
        // Six strings in ten stay strings with damaged text, and so get past a check of the type.
        value = value.is_string() && random.value() < 0.6F ? json(mutate(value.get<std::string>())) : random.pick(odd);
    }

    std::string mutateJson(const std::string& text) {
        // Told not to throw, the parser returns a discarded value for text that is no JSON, such
        // as the target of a request, which is then damaged as plain text.
        json value = json::parse(text, nullptr, false);
        if (value.is_discarded() || random.value() < 0.15F) return mutate(text);
        for (int edits = random.range(1, 4); edits > 0; --edits) mutateValue(value);
        // mutate can leave a lone \xff in a string, which is not UTF-8, and without the replace
        // handler dump would throw on it.
        return value.dump(-1, ' ', false, json::error_handler_t::replace);
    }

    Random random{firstSeed()};
};

/// The start of every list, so that a mutation lands in what the game is about to use.
void keepFirstItems(json& value) {
    // Shortened before the descent, so that dropped items are not visited. Objects keep all their
    // keys.
    if (value.is_array() && value.size() > 2) value.erase(value.begin() + 2, value.end());
    if (value.is_structured()) std::for_each(value.begin(), value.end(), keepFirstItems);
}

TEST_F(FuzzTest, TheGameReachesHomeAndOpensItsScreensOnDamagedContent) {
    std::map<std::string, std::string> files;
    for (const std::string& name : game().engine().resources().list("GameData")) {
        json content = json::parse(game().engine().resources().text("GameData/" + name).value());
        if (name.ends_with("_data") && name != "mission_data") keepFirstItems(content);
        files[name] = content.dump();
    }
    // Each round writes a sound one of its own instead, with which the game takes the saved files
    // for an update, as is asserted after the start.
    files.erase("version_config");

    for (int round = 0; round < rounds(6, 300); ++round) {
        // A new player for each round, so that the damage of one does not add to that of the next.
        Player player;
        const std::filesystem::path saved = JsonUtils::mainJsonFolderPath(player.ctx());
        ASSERT_FALSE(JsonUtils::Save(R"({"ver":9,"appver":1})", saved / "version_config.json"));
        for (const auto& [name, text] : files)
            ASSERT_FALSE(JsonUtils::Save(mutateJson(text), saved / JsonUtils::fileName(name)));
        player.hasReached({0, 0, 1});
        player.arriveHome();
        ASSERT_TRUE(player.ctx().content.hasUpdatedBefore());
        for (const DialogType kind :
             {DialogType::Shop, DialogType::Mission, DialogType::DailyPuzzle, DialogType::Theme}) {
            player.game().open(kind);
            player.game().back();
            player.game().wait(0.6);
        }
        player.tap("guestButton");
        player.game().wait(4);
    }
}

TEST_F(FuzzTest, ADamagedStoredBoardStillGivesAPuzzle) {
    hasReached({1, 0, 0});
    Autopilot pilot(*this, firstSeed());
    for (int round = 0; round < rounds(8, 400); ++round) {
        // One sample holds numbers and the other words, and the same damaged text goes to the
        // regular and the daily board.
        const std::string stored = mutate(random.value() < 0.7F ? "0-0,1,2|1-1|2-0,3" : "CAT-CAT|1-DO|2-");
        SCOPED_TRACE(stored);
        prefs().SolvedWords.set(stored);
        prefs().Solved_DailyPuzzle_Words.set(stored);
        prefs().collectiveObject.set(mutate("1|2"));
        arriveHome();
        ASSERT_NO_THROW(pilot.reachPuzzle());
        // The next round can then store its text before arriveHome() starts the game on it.
        quit();
    }
}

TEST_F(FuzzTest, NoGiftOrThemeTextTakesCoinsOrTrapsThePlayer) {
    constexpr std::array kTexts{"Extra_Coins|Hi|50", "Free_Spins|Hi|3", "IAP|Hi|9", "free|_SEA|Title|Hi", "Hi|2"};
    hasReached({1, 0, 0});
    arriveHome();
    game().wait(3);
    Autopilot pilot(*this, firstSeed());
    for (int round = 0; round < rounds(40, 3000); ++round) {
        const std::string text = mutate(random.pick(kTexts));
        SCOPED_TRACE(text);
        // Taken before the push, since a gift may add coins. The game runs on through the rounds,
        // so the effects of earlier texts can meet.
        const int coins = game().coins();
        game().connection().sendPush(random.value() < 0.6F ? "special_gifts" : "try_out_theme", text);
        game().wait(0.3);
        ASSERT_NO_THROW(pilot.reachPuzzle());
        ASSERT_GE(game().coins(), coins);
    }
}

TEST_F(FuzzTest, AMatchMessageIsSoundOrIgnored) {
    const std::array messages{scoreMessage({"Won", 12, 1.7e12, true}), endMessage("Lose")};
    for (int round = 0; round < rounds(3000, 300'000); ++round) {
        const std::string text = mutateJson(random.pick(messages));
        if (const std::optional<ReceivedMessage> message = parseMatchMessage(text)) {
            // A message without a score counts as 0 here; one that is accepted must not bring a
            // negative score.
            ASSERT_GE(message->score.value_or(0), 0) << text;
            ASSERT_TRUE(std::isfinite(message->ts)) << text;
        }
    }
}

struct Listener final : wire::Peer {
    void deliver(std::string message) override { last = std::move(message); }
    void hangUp() override { hungUp = true; }

    std::string last;
    bool hungUp = false;
};

TEST_F(FuzzTest, TheBackendRefusesDamagedRequestsWithoutFailing) {
    const ManualClock clock;
    backend::Backend backend(embeddedBackendConfig(assetFolder(), clock));
    options.game.sharedBackend = &backend;
    std::vector<HttpRequest> seen;
    // Makes nothing fail, as it returns false; it is here to copy the requests that the game
    // sends.
    game().connection().conditions().fails = [&](const HttpRequest& request) {
        seen.push_back(request);
        return false;
    };
    hasReached({1, 0, 0});
    arriveHome();
    for (int sync = 0; sync < 2; ++sync) {
        find<UserController>()->CheckRemoteProgress();
        game().wait(1);
    }
    // Added by hand, so that this kind of request is among the samples even if the game did not
    // send it.
    seen.push_back(ctx().services.hosted.definitionsRequest("running", "limit=3"));
    quit();

    for (int round = 0; round < rounds(1500, 100'000); ++round) {
        const HttpRequest& real = random.pick(seen);
        // The search starts at index 8, past the slashes that follow the scheme, and finds the one
        // that ends the host. What remains is the path with its query.
        wire::Request request{real.method, "http://host", real.url.substr(real.url.find('/', 8)), real.headers,
                              real.body};
        // Refers into the copy, so the recorded request stays sound for later rounds.
        std::string& part = real.body.empty() || random.value() < 0.2F ? request.target : request.body;
        part = mutateJson(part);
        ASSERT_LT(backend.handle(request).status, 500) << request.target << ' ' << request.body;
    }

    constexpr std::array kRoomRequests{
        R"({"op":"connect","user":"","apiKey":"","secretKey":""})",
        R"({"op":"create","name":"n","owner":"o","maxUsers":2,"properties":{"pzid":"1"},"cleanUpSeconds":9})",
        R"({"op":"findByUsers","min":1,"max":1})",
        R"({"op":"join","id":"1"})",
        R"({"op":"update","id":"1","properties":{"p2n":"x"},"remove":["pzid"]})",
        R"({"op":"chat","to":"someone","text":"hello"})",
        R"({"op":"delete","id":"1"})",
    };
    for (int round = 0; round < rounds(60, 5000); ++round) {
        Listener client;
        const auto conversation = backend.open(wire::kRoomsChannelPath, client);
        // The connect request goes in undamaged, so that the damaged ones meet a conversation that
        // has begun.
        conversation->receive(kRoomRequests[0]);
        for (int message = 0; message < 20 && !client.hungUp; ++message) {
            conversation->receive(mutateJson(random.pick(kRoomRequests)));
            backend.tick();
            // An empty string is no JSON either, so the client must have had an answer by now.
            ASSERT_TRUE(json::accept(client.last));
        }
    }
}

}  // namespace
}  // namespace quorbly
