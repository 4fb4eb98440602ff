// A busy frame, from the input to the finished draw list: 500 nodes, 100 tweens and 300 particles.
#include <benchmark/benchmark.h>

#include "platform/desktop/video/font_library.h"
#include "platform/engine/core/files.h"
#include "platform/engine/engine.h"
#include "platform/engine/flow/tweens.h"
#include "support/temp_folder.h"

namespace quorbly {
namespace {

// 250 images with a text in each make the 500 nodes, beside the particles and the grid that holds
// the tiles.
std::string busyScene() {
    std::string xml =
        R"(<Node><Particles burst="300" life="1000000" speed="0 0.01" autoplay="true"/><Grid id="tiles" columns="16">)";
    for (int i = 0; i < 250; ++i)
        xml += R"(<Image size="40" radius="8" edge="4"><Text text="Q" fontSize="24"/></Image>)";
    return xml + "</Grid></Node>";
}

void busyFrame(benchmark::State& state) {
    const TempFolder assets;
    if (!writeFile(assets.path() / "Templates/Busy.xml", busyScene())) state.SkipWithError("cannot write the scene");
    FontLibrary fonts;
    const ManualClock clock;
    Log log;
    Engine engine({assets.path(), fonts, clock, log});
    Node& tiles = engine.stage().sceneRoot().instantiate("Busy").get("tiles");
    // Takes the first 100 of the 250 tiles. The endless loops keep these tweens running however
    // many iterations the benchmark chooses.
    for (int i = 0; i < 100; ++i) tween::scale(tiles.child(i), 1.2F, 1).loops(kForever, Loop::Yoyo);

    for ([[maybe_unused]] auto iteration : state) {
        // A fixed step of a sixtieth of a second, whatever the real time, so each iteration
        // advances the scene equally.
        engine.frame(1.F / 60);
        // Overwritten each time, so the report shows the count of the last frame.
        state.counters["commands"] = static_cast<double>(engine.draw().commands.size());
    }
}
BENCHMARK(busyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbly
