// quorbly-puzzles writes the four generated content files. See docs/content.md.
#include <cstdint>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content_json.h"
#include "curriculum.h"
#include "platform/engine/core/files.h"

namespace quorbly {
namespace {

constexpr std::uint64_t kShippedSeed = 1;

// The whole curriculum is made before the first write, so an exception while making it leaves the
// existing files as they were.
void generate(const WordSources& sources, std::uint64_t seed, const std::filesystem::path& folder) {
    const Lexicon lexicon(sources);
    PuzzleMaker maker(lexicon, seed);
    // The names bind by position to Curriculum's members. Since daily and matches share a type,
    // swapping them there would swap two files without a compile error.
    const auto [game, daily, matches] = makeCurriculum(maker);

    const auto write = [&](const char* name, const std::string& text) {
        if (!writeFile(folder / name, text)) throw std::runtime_error("cannot write " + (folder / name).string());
    };
    write("game_data.json", puzzlesJson(game));
    write("game_skeleton.json", skeletonJson(game));
    // A single category is passed as a span of one, which gives the same layout as the main game,
    // numbered from 1.
    write("daily_puzzle_data.json", puzzlesJson({&daily, 1}));
    write("pvp_data.json", puzzlesJson({&matches, 1}));
}

}  // namespace
}  // namespace quorbly

int main(int argc, char** argv) {
    quorbly::WordSources sources;
    std::filesystem::path folder = "assets/GameData";
    std::uint64_t seed = quorbly::kShippedSeed;

    CLI::App app("Generates Quorbly's puzzles. The same seed and word lists give the same bytes.");
    // This must precede the options, which take their defaults from it when added; the help then
    // shows each variable's initial value.
    app.option_defaults()->always_capture_default();
    app.add_option("--out", folder, "Folder to write to");
    app.add_option("--seed", seed, "Seed of every random choice");
    app.add_option("--lists", sources.lists, "Folder of the hand-kept word lists");
    app.add_option("--scowl", sources.scowl, "Folder of the SCOWL word lists");
    app.add_option("--wordnet", sources.wordnet, "Folder of the WordNet database");
    // The macro returns from main on a bad argument or a request for help, before anything is
    // generated.
    CLI11_PARSE(app, argc, argv);

    try {
        quorbly::generate(sources, seed, folder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quorbly-puzzles: {}\n", error.what());
        return 1;
    }
}
