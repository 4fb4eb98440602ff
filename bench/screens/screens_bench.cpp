// Target: on every screen, a frame takes at most 1 ms up to the draw list at the 99th percentile.
#include <benchmark/benchmark.h>

#include "framework/scenes/screen_fader.h"
#include "player/player.h"

namespace quorbly {
namespace {

void arrive(Player& player) {
    player.hasReached({8, 2, 3});
    player.arriveHome();
    player.game().wait(2.5);
}

void measureFrames(benchmark::State& state, Driver& game) {
    std::vector<double> frames;
    for ([[maybe_unused]] auto iteration : state) {
        const auto begin = std::chrono::steady_clock::now();
        game.frames(1);
        benchmark::DoNotOptimize(game.engine().draw().commands.size());
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}

void scene(benchmark::State& state) {
    Player player;
    arrive(player);
    CUtils::LoadScene(player.ctx(), static_cast<int>(state.range(0)), true);
    measureFrames(state, player.game());
    state.SetLabel(player.game().scene());
}
BENCHMARK(scene)->DenseRange(CommonConst::HOME_SCENE_NO, CommonConst::GAMEPLAY_SCENE_NO)->Iterations(1200);

/// A screen that `reach` leads to from Home.
void screen(benchmark::State& state, void (*reach)(Player&)) {
    Player player;
    arrive(player);
    reach(player);
    measureFrames(state, player.game());
}

void winPanel(Player& player) {
    player.startPuzzle();
    player.solvePuzzle();
}

void sideMenu(Player& player) {
    player.tap("btnMenu");
}

/// The frames are those of the search, the countdown, the race and its result.
void race(Player& player) {
    player.tap("MultiplayerBtn");
    player.tap("btnPlay");
}
BENCHMARK_CAPTURE(screen, winPanel, winPanel)->Iterations(600);
BENCHMARK_CAPTURE(screen, sideMenu, sideMenu)->Iterations(600);
BENCHMARK_CAPTURE(screen, race, race)->Iterations(5400);

void dialog(benchmark::State& state) {
    const auto kind = static_cast<DialogType>(state.range(0));
    Player player;
    arrive(player);
    player.game().open(kind);
    measureFrames(state, player.game());
    state.SetLabel(std::string{dialogTypeName(kind)});
}
BENCHMARK(dialog)->DenseRange(0, kDialogTypeCount - 1)->Iterations(600);

}  // namespace
}  // namespace quorbly
