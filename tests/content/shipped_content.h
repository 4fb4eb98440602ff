// Reads the built-in content files with the game's own parsers.
#pragma once

#include <filesystem>
#include <string>

#include "platform/desktop/system/folders.h"
#include "platform/engine/core/files.h"

namespace quorbly {

/// Throws when the file is missing.
inline std::string shippedText(const std::string& name) {
    return readFile(assetFolder() / "GameData" / (name + ".json")).value();
}

/// The generator's hand-kept word lists. In a build tree, the assets are a link into the sources.
inline std::filesystem::path wordListFolder() {
    return std::filesystem::canonical(assetFolder()).parent_path() / "tools/puzzles";
}

}  // namespace quorbly
