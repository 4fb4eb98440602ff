#include "rewards/kill_sweep.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace quorbly {

/// Tells whether anything was written in a folder, or in a folder under it, since it was last asked.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& root) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "inotify");
        watch(root);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_directory()) watch(entry.path());
        }
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(fd_); }

    bool written() {
        bool any = false;
        alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
        for (ssize_t length; (length = read(fd_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto& event = *reinterpret_cast<const inotify_event*>(buffer.data() + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
                any = true;
                // A folder made since the watch began is watched as well, from now on.
                if ((event.mask & IN_ISDIR) && (event.mask & (IN_CREATE | IN_MOVED_TO)) && event.len > 0) {
                    watch(folders_.at(event.wd) / event.name);
                }
            }
        }
        return any;
    }

private:
    static constexpr std::uint32_t kWrites = IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

    void watch(const std::filesystem::path& folder) {
        const int wd = inotify_add_watch(fd_, folder.c_str(), kWrites);
        if (wd < 0) throw std::system_error(errno, std::generic_category(), "inotify " + folder.string());
        folders_[wd] = folder;
    }

    int fd_;
    std::map<int, std::filesystem::path> folders_;
};

WriteLog::WriteLog(Player& player) : watch_(std::make_unique<FolderWatch>(player.options.game.dataFolder)) {
    Driver& game = player.game();
    const std::int64_t start = game.framesRun();
    // Each frame ends with the store's commit, so whatever was written since the last one belongs to that frame.
    player.ctx().events.preferencesCommitted.connect(*this, [this, &game, start] {
        if (watch_->written()) frames_.push_back(static_cast<int>(game.framesRun() - start + 1));
    });
}

WriteLog::~WriteLog() = default;

std::vector<int> killsBeforeEachWrite(const std::vector<int>& writes) {
    std::vector<int> kills;
    for (const int frame : writes) {
        if (frame > 1) kills.push_back(frame - 1);
    }
    return kills;
}

std::vector<int> writesUpTo(const std::vector<int>& writes, int frame) {
    return {writes.begin(), std::ranges::upper_bound(writes, frame)};
}

namespace {

/// Long enough for a flight that a restart starts, or that an earlier run left owing, to land.
constexpr double kLandingSeconds = 2.5;

Holdings holdingsOf(Player& player) {
    return {player.game().coins(), player.prefs().TotalSpinFreeTurn()};
}

std::string describe(Holdings paid) {
    return fmt::format("{} coins and {} spins", paid.coins, paid.spins);
}

struct Outcome {
    Holdings paid;
    bool offered = false;
    /// The frames of `take`, counted from 1, that wrote to the data folder before the kill.
    std::vector<int> writes;
};

/// One life that is killed after `frames` frames of the reward, or at its end when that comes first.
Outcome killAfter(const Reward& reward, std::optional<int> frames) {
    Player player;
    reward.prepare(player);
    const Holdings before = holdingsOf(player);
    Outcome outcome;
    {
        const WriteLog writes(player);
        if (frames) player.game().cutAfter(*frames);
        try {
            reward.take(player);
        } catch (const RunCut&) {
        }
        outcome.writes = writes.frames();
    }
    player.kill();
    player.arriveHome();

    player.game().wait(kLandingSeconds);
    outcome.paid = holdingsOf(player) - before;
    outcome.offered = reward.offered && reward.offered(player);
    return outcome;
}

}  // namespace

void sweepKills(const Reward& reward) {
    const Outcome whole = killAfter(reward, std::nullopt);
    ASSERT_FALSE(whole.offered) << reward.name << " is offered again after it has landed";
    const Outcome untouched = killAfter(reward, 0);
    ASSERT_NE(whole.paid, untouched.paid) << reward.name << " pays nothing";
    // Before the tap, whatever was owed already is paid, and the reward is offered again only when it was not.
    ASSERT_TRUE(!reward.offered || (untouched.paid == Holdings{}) == untouched.offered)
        << reward.name << ": a kill before the tap paid " << describe(untouched.paid);

    for (const int frame : killsBeforeEachWrite(whole.writes)) {
        const Outcome cut = killAfter(reward, frame);
        // The life must run as the whole run did up to its kill, or the kills in between might leave other files.
        ASSERT_EQ(cut.writes, writesUpTo(whole.writes, frame))
            << reward.name << " wrote at other frames in a life cut after " << frame;
        const bool won = frame >= reward.framesToWin;
        if (won || cut.paid != untouched.paid || cut.offered != untouched.offered) {
            EXPECT_EQ(cut.paid, whole.paid) << reward.name << ": a kill " << frame << " frames after the tap paid "
                                            << describe(cut.paid) << " rather than " << describe(whole.paid);
            EXPECT_FALSE(cut.offered) << reward.name << ": a kill " << frame << " frames after the tap paid "
                                      << describe(cut.paid) << " and left it offered again";
        }
    }
}

}  // namespace quorbly
