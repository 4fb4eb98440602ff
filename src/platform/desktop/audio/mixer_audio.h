// Sound through SDL_mixer. Without an audio device it stays silent.
#pragma once

#include <map>
#include <optional>

#include "platform/services/audio/audio.h"

struct Mix_Chunk;

namespace quorbly {

class MixerAudio final : public Audio {
public:
    MixerAudio() = default;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    void playEffect(const std::filesystem::path& clip, float gain) override;
    void stopEffects() override;
    void playMusic(const std::filesystem::path& clip, float gain) override;

private:
    /// Opens the device on first use, so that it never delays the first frame.
    bool ready();
    void play(const std::filesystem::path& clip, float gain, int channel, int repeats);

    std::optional<bool> opened_;
    std::map<std::filesystem::path, Mix_Chunk*> clips_;
};

}  // namespace quorbly
