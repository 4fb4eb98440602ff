// Targets, on the largest board: a frame in 1 ms up to the draw list at the 99th percentile, and a puzzle built in 8
// ms.
#include <ranges>

#include <benchmark/benchmark.h>

#include "gameplay/board/word_region.h"
#include "gameplay/wheel/pan.h"
#include "player/player.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {
namespace {

/// The shipped puzzle with the most cells.
const Words& largestPuzzle(Player& player) {
    const auto cells = [](const Words& puzzle) { return std::ssize(puzzle.s) - std::ranges::count(puzzle.s, '|'); };
    const Words* largest = nullptr;
    for (const Category& category : player.find<GameData_Deserialize>()->Get_Categories()) {
        for (const Levels& level : category.levels) {
            for (const Words& puzzle : level.words) {
                if (!largest || cells(puzzle) > cells(*largest)) largest = &puzzle;
            }
        }
    }
    return *largest;
}

void enterGameplay(Player& player) {
    player.hasReached({0, 1, 0});
    player.startPuzzle();
}

void build(Player& player, const Words& puzzle) {
    player.prefs().SolvedWords.set("");
    player.ctx().consts.Is_GameLoaded = false;
    player.find<Pan>()->Load(puzzle);
    player.find<WordRegion>()->Load(puzzle);
}

/// The board is solved but for one word, at the pace of a very quick player, so letters fly and sparkle throughout.
/// A frame here is the app's: it includes the commit of the preferences.
void frameWhileSolving(benchmark::State& state) {
    constexpr int kFramesPerLetter = 5;
    Player player;
    enterGameplay(player);
    Driver& game = player.game();
    const Words& puzzle = largestPuzzle(player);
    const std::vector<std::string> answers = puzzle.answers();
    std::vector<double> frames;
    const auto step = [&](InputEvent event) {
        game.engine().input().post(std::move(event));
        for (int frame = 0; frame < kFramesPerLetter; ++frame) {
            const auto begin = std::chrono::steady_clock::now();
            game.frames(1);
            benchmark::DoNotOptimize(game.engine().draw().commands.size());
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
    };

    for ([[maybe_unused]] auto iteration : state) {
        build(player, puzzle);
        player.waitForPuzzle();
        for (const std::string& answer : answers | std::views::drop(1)) {
            const std::vector<Vec2> path = game.pathOf(answer);
            step({InputEvent::Kind::Press, path.front()});
            for (const Vec2 point : path | std::views::drop(1)) step({InputEvent::Kind::Move, point});
            step({InputEvent::Kind::Release});
        }
    }
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(frameWhileSolving)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Each in a new scene, whose pool of cells is nearly empty.
void buildPuzzle(benchmark::State& state) {
    Player player;
    enterGameplay(player);
    const Words& puzzle = largestPuzzle(player);
    for ([[maybe_unused]] auto iteration : state) {
        build(player, puzzle);
        player.game().engine().stage().layOut();

        state.PauseTiming();
        player.ctx().consts.GameSession = 0;
        player.game().engine().stage().loadScene(CommonConst::GAMEPLAY_SCENE_NO);
        player.game().frames(1);
        player.waitForPuzzle();
        state.ResumeTiming();
    }
}
BENCHMARK(buildPuzzle)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbly
