/*
 * Kills a playing game at a random moment and checks what its store has kept. A forked child plays
 * and notes its standings in shared memory; the parent waits until it is at a puzzle, kills it,
 * and compares the stored standing with the two notes. The next round goes on from the same store.
 */
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>

#include "endurance/endurance.h"
#include "monetization/store/purchaser.h"

namespace quorbly {
namespace {

struct Standing {
    Position frontier;
    int coins;

    bool operator==(const Standing&) const = default;
};

/// Shared with the child. The store holds the last whole frame, or the one that was being committed.
struct Diary {
    Standing lastFrame;
    Standing latest;
    // The parent polls this while the child sets it, so it has to be read from memory each time.
    volatile bool playing;
};

struct KillTest : Scenario {
    Standing standing() { return {prefs().unlocked(), game().coins()}; }

    [[noreturn]] void playUntilKilled(Diary& diary, std::uint64_t seed) try {
        // Taps are handled as a frame begins, before anything that the frame announces, so a frame is only whole
        // once the store has committed it.
        ctx().events.preferencesCommitted.connect(ctx(), [&] { diary.lastFrame = standing(); });
        prefs().markedForCloud.connect(ctx(), [&](std::string_view, const PrefValue&) { diary.latest = standing(); });
        arriveHome();
        Autopilot pilot(*this, seed);
        pilot.reachPuzzle();
        diary.playing = true;
        // Even turns solve a puzzle before the purchase, so the parity of the seed decides how the
        // child begins.
        for (auto turn = seed;; ++turn) {
            if (turn % 2 == 0) pilot.solvePuzzle();
            pilot.reachPuzzle();
            find<Purchaser>()->BuyProduct(0);
            tap("sheetConfirm");
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        // Ends the child without the exit handlers and static destructors that it inherited from
        // the parent.
        _exit(1);
    }
};

TEST_F(KillTest, AKilledGameRestartsWithAFrontierAndBalanceThatItReallyHad) {
    // MAP_SHARED keeps both processes on the same memory after the fork; a private mapping would
    // hide the child's notes from the parent.
    void* shared = mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Diary& diary = *static_cast<Diary*>(shared);
    Random random(firstSeed());
    hasReached({0, 1, 0});
    arriveHome();

    for (int round = 0; round < rounds(6, 200); ++round) {
        quit();
        // Until the child's first note, the standing at the start is the one to expect.
        diary.lastFrame = diary.latest = standing();
        diary.playing = false;
        kill();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        // next() runs in the child, on its copy of the generator. In the parent, the delay below
        // is what moves the sequence on.
        if (child == 0) playUntilKilled(diary, random.next());

        int status = 0;
        while (!diary.playing) {
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
        }
        std::this_thread::sleep_for(std::chrono::microseconds{random.range(0, 150'000)});
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";

        // Frontier and coins are compared as a pair, so a new frontier with the old balance fails
        // unless that pair was noted.
        ASSERT_THAT(standing(), testing::AnyOf(diary.lastFrame, diary.latest)) << "in round " << round;
        arriveHome();
    }
    EXPECT_THAT(errors, testing::IsEmpty());
    munmap(shared, sizeof(Diary));
}

}  // namespace
}  // namespace quorbly
