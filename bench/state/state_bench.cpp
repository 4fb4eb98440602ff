// Targets: a preference read in 3 microseconds, and all content files parsed in 30 ms.
#include <benchmark/benchmark.h>

#include "platform/desktop/storage/data_folder.h"
#include "platform/desktop/system/folders.h"
#include "platform/engine/core/files.h"
#include "state/content/content_set.h"
#include "state/prefs/prefs.h"
#include "support/temp_folder.h"

namespace quorbly {
namespace {

constexpr int kPuzzlesPlayed = 2000;

/// From the store on disk of a player who has come far.
void readPreference(benchmark::State& state) {
    const TempFolder temp;
    DataFolder folder(temp.path());
    const Settings settings;
    const Log log;
    Const consts(settings);
    Prefs prefs(folder.encryptedStore(), folder.plainStore(), consts, settings, log);
    for (int puzzle = 0; puzzle < kPuzzlesPlayed; ++puzzle) prefs.SetPanWordIndexes({0, 0, puzzle}, {2, 0, 1});
    prefs.Active_Word.set(7);
    folder.plainStore().commit();

    for (auto _ : state) benchmark::DoNotOptimize(prefs.Active_Word());
}
BENCHMARK(readPreference)->Unit(benchmark::kMicrosecond);

void parseAllContent(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& file : std::filesystem::directory_iterator(assetFolder() / "GameData")) {
            if (!isSoundContent(file.path().filename().string(), readFile(file).value_or(""))) {
                state.SkipWithError("a content file does not parse");
            }
        }
    }
}
BENCHMARK(parseAllContent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbly
