// The device's loudspeaker. A gain is a linear factor from 0 to 1.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorbly {

class Audio {
public:
    virtual ~Audio() = default;

    virtual void playEffect(const std::filesystem::path& clip, float gain) = 0;
    virtual void stopEffects() = 0;
    /// Loops the clip in place of any other music.
    virtual void playMusic(const std::filesystem::path& clip, float gain) = 0;
};

/// Makes no sound, and remembers the latest clips for the driver and for tests.
class RecordingAudio final : public Audio {
public:
    struct Played {
        std::string name;
        float gain;
    };

    void playEffect(const std::filesystem::path& clip, float gain) override;
    void stopEffects() override { effects.clear(); }
    void playMusic(const std::filesystem::path& clip, float gain) override { music = {clip.stem(), gain}; }

    std::vector<Played> effects;
    Played music{};
};

}  // namespace quorbly
