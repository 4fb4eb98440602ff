// What each sound of the game plays.
#pragma once

#include <string>
#include <vector>

#include "clip.h"

namespace quorbly::sounds {

struct NamedClip {
    /// The file's path below the sounds folder, without its extension.
    std::string name;
    Clip clip;
};

/// Every effect, letter tone and piece of music, finished and ready to store.
std::vector<NamedClip> playScore();

}  // namespace quorbly::sounds
