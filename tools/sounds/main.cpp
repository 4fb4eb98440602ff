// Synthesises the game's sounds. After changing the score, run `quorbly-sounds assets/Sounds` and commit the files.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/engine/core/files.h"
#include "score.h"

int main(int argc, char** argv) {
    CLI::App options{"Synthesises Quorbly's sounds as WAV files."};
    std::filesystem::path folder;
    options.add_option("folder", folder, "Where to write them, usually assets/Sounds")->required();
    CLI11_PARSE(options, argc, argv);

    for (const auto& [name, clip] : quorbly::sounds::playScore()) {
        const std::filesystem::path file = folder / (name + ".wav");
        if (!quorbly::writeFile(file, quorbly::sounds::encodeWav(clip))) {
            fmt::print(stderr, "Cannot write {}\n", file.string());
            return 1;
        }
    }
}
