// A race through a real server in which one game runs in a process of its own, and that whole process stands still
// for a while: its frames, its network thread and its sockets alike, as when the machine is suspended.
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "race/racer.h"
#include "support/server_process.h"

namespace quorbly {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

/// quorbly-drive on a server, driven a command a line. Once `keepRunning` is called, a thread of its own runs its
/// frames in real time and reads its state after each few.
class DrivenGame {
public:
    explicit DrivenGame(const std::string& server) {
        int toGame[2];
        int fromGame[2];
        if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        std::vector<std::string> command{
            programFolder() / "quorbly-drive", "--data-dir", data_.path(), "--seed", "7", "--server", server};
        std::vector<char*> argv;
        for (std::string& argument : command) argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            execv(argv[0], argv.data());
            _exit(EXIT_FAILURE);
        }
        ::close(toGame[0]);
        ::close(fromGame[1]);
        in_ = fdopen(toGame[1], "w");
        out_ = fdopen(fromGame[0], "r");
    }
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;
    ~DrivenGame() {
        signal(SIGCONT);
        pump_.request_stop();
        if (pump_.joinable()) pump_.join();
        std::fclose(in_);
        std::fclose(out_);
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    void signal(int number) const { ::kill(pid_, number); }

    /// Its answer, which throws when the game turns the command down.
    Json run(const std::string& line) {
        const std::lock_guard lock(commands_);
        std::fprintf(in_, "%s\n", line.c_str());
        std::fflush(in_);
        std::string answer;
        for (int c = 0; (c = std::fgetc(out_)) != EOF && c != '\n';) answer += static_cast<char>(c);
        Json json = Json::parse(answer, nullptr, false);
        if (json.is_discarded() || !json.value("ok", false)) throw std::runtime_error(line + ": " + answer);
        return json;
    }

    /// Taps as soon as a tap can reach the button.
    void tap(const std::string& id) {
        for (int tries = 0;; ++tries) {
            try {
                run("tap " + id);
                return;
            } catch (const std::runtime_error&) {
                if (tries > 300) throw;
                run("wait 0.1");
            }
        }
    }

    void keepRunning() {
        pump_ = std::jthread([this](const std::stop_token& stop) {
            try {
                while (!stop.stop_requested()) {
                    run("wait 0.1");
                    Json state = run("state");
                    state["played"] = run("get Multiplayer_DB_Games_Played")["value"];
                    state["won"] = run("get Multiplayer_DB_Games_won")["value"];
                    const std::lock_guard lock(seen_);
                    latest_ = std::move(state);
                    seenAt_ = Clock::now();
                }
            } catch (const std::exception& error) {
                ADD_FAILURE() << "the driven game stopped answering: " << error.what();
            }
        });
    }
    /// The state that it last answered, and when it did.
    std::pair<Json, Clock::time_point> latest() {
        const std::lock_guard lock(seen_);
        return {latest_, seenAt_};
    }

private:
    TempFolder data_;
    pid_t pid_ = 0;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
    std::mutex commands_;
    std::mutex seen_;
    Json latest_ = Json::object();
    Clock::time_point seenAt_{};
    std::jthread pump_;
};

/// Ann plays in a process of her own, Bob in this one.
class FrozenProcess : public Arena {
protected:
    /// Ann as `Racer::getReady` prepares a player, through stored preferences before her first frame.
    void getAnnReady() {
        const std::string_view flags[] = {"is_gdpr_appeared",          "isExsitingUser",
                                          "is_easydialog_shown",       "show_theme_available_dialog",
                                          "IsTempRateUsHide",          "is_guide_Hand_done",
                                          "is_guide_Suffle_hint_done", "is_guide_Mission_done",
                                          "is_guide_ExtraCoins_done",  "is_guide_SpecialChar_done",
                                          "is_guide_CoinCell_done"};
        for (std::string_view flag : flags) ann.run(fmt::format("set {} true", flag));
        for (const char* place : {"unlocked", "current"}) {
            ann.run(fmt::format("set {}_world {}", place, kFrontier.category));
            ann.run(fmt::format("set {}_sub_world {}", place, kFrontier.level));
        }
        ann.run(fmt::format("set unlocked_level {}", kFrontier.puzzle));
        ann.run(fmt::format("set current_level {}", kFrontier.puzzle));
        ann.run(fmt::format("set coins {}", kPurse));
        for (int tries = 0; ann.run("state")["scene"] != "Home"; ++tries) {
            ASSERT_LT(tries, 300) << "Ann's game never reached Home";
            ann.run("wait 0.1");
        }
        ann.run("wait 0.5");
        ASSERT_EQ(ann.run("state")["coins"], kPurse);
    }

    /// Runs Bob's frames, in real time, until the condition holds or the limit passes.
    void runBobUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
        for (const auto end = Clock::now() + limit; !condition() && Clock::now() < end;) bob.game().frames(1);
    }

    ServerProcess server;
    Racer& bob = addRacer(server.address());
    DrivenGame ann{server.address()};
};

TEST_F(FrozenProcess, TheLeaderStoppedFor30sAt56_5sAndTheOtherRecordOneResult) {
    getAnnReady();
    ann.tap("MultiplayerBtn");
    ann.tap("btnPlay");
    ann.keepRunning();
    bob.game().wait(1);
    bob.search();

    auto annPuzzle = [&] { return ann.latest().first.value("puzzle", Json{}); };
    auto annRacing = [&] { return annPuzzle().is_object() && annPuzzle().value("ready", false); };
    runBobUntil(annRacing, 60s);
    const auto opened = Clock::now();
    runBobUntil([&] { return bob.isRacing(); }, 30s);
    ASSERT_TRUE(annRacing() && bob.isRacing());

    // Ann leads by two lines to one.
    ann.run("swipe " + annPuzzle()["answers"][1].get<std::string>());
    ann.run("swipe " + annPuzzle()["answers"][2].get<std::string>());
    bob.game().swipe(bob.answer(0));

    runBobUntil([&] { return Clock::now() - opened >= 56.5s; }, 60s);
    ann.signal(SIGSTOP);
    runBobUntil([] { return false; }, 30s);
    ann.signal(SIGCONT);
    const auto resumed = Clock::now();

    bool toldNoInternet = false;
    Json annResult = Json::array();
    std::optional<Clock::time_point> annRecorded;
    runBobUntil(
        [&] {
            const auto [state, at] = ann.latest();
            if (at < resumed) return false;
            toldNoInternet |= std::ranges::find(state["texts"], Json("No Internet.")) != state["texts"].end();
            if (!annRecorded && state["played"] == 1) annRecorded = at;
            if (state["dialog"] == kResultDialog) annResult = state["texts"];
            return annRecorded && !annResult.empty() && bob.record().first == 1;
        },
        60s);
    ASSERT_TRUE(annRecorded) << "Ann's game never recorded the race";
    EXPECT_LT(*annRecorded - resumed, 15s) << "recorded late";
    // The game hears the result as soon as it runs again, so the result screen is all that it needs to show.
    EXPECT_FALSE(toldNoInternet);
    EXPECT_THAT(annResult, testing::Contains("YOU WON"));

    // The server decides from the scores that it relayed, and the prize goes to one side.
    EXPECT_EQ(ann.latest().first["won"], 1);
    EXPECT_THAT(bob.record(), testing::Pair(1, 0));
    runBobUntil([&] { return ann.latest().first["coins"].get<int>() + bob.game().coins() == 2 * kPurse; }, 10s);
    EXPECT_EQ(ann.latest().first["coins"], kAfterWin);
    EXPECT_EQ(bob.game().coins(), kAfterFee);
}

}  // namespace
}  // namespace quorbly
