/*
 * Keeps effects in the order they were played, and drops the oldest once 256 are held.
 */
#include "platform/services/audio/audio.h"

namespace quorbly {

void RecordingAudio::playEffect(const std::filesystem::path& clip, float gain) {
    constexpr std::size_t kRemembered = 256;
    if (effects.size() == kRemembered) effects.erase(effects.begin());
    effects.push_back({clip.stem(), gain});
}

}  // namespace quorbly
