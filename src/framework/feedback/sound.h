// The game's sound effects, letter tones and music.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/game_component.h"

namespace quorbly {

/// Reach it through `instance<Sound>()`.
class Sound final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Each has the clip of its name in assets/Sounds.
    enum class Others {
        None,
        Match,
        WordUp,
        Badge,
        WorldUp,
        Hint,
        ExtraWord,
        Suffle,
        WordAlreadyFound,
        WordNotFound,
        MenuOpen,
        CoinCollection,
        Button,
        PenAlphabets,
        Alphabets,
        Snap,
        Spin,
        Zovediriz,
        Compliments,
        _2xPopup,
        DialogPopup,
        Toast,
        CoinFlow,
        Boom,
        MatchPlayer,
        Clock,
    };
    static std::optional<Others> fromName(std::string_view name);

    /// The clicks of buttons.
    enum class Button {
        Default,
    };

    static constexpr float BUTTON_VOL = 0.25F;

    [[nodiscard]] bool IsEnabled() const { return prefs.IsSoundOn(); }
    [[nodiscard]] bool IsMuted() const { return !IsEnabled(); }
    void SetEnabled(bool enabled);

    void PlayButton(Button type = Button::Default, float volume = BUTTON_VOL);
    void Play(Others type, float volume);
    /// The next letter tone.
    void Play();
    /// A clip of assets/Sounds at the volume of the last effect.
    void Play(std::string_view clip) { playClip(clip, 1); }
    void PlayBGAudio(float volume);
    void Stop();

    /// The next letter tone, from the lowest.
    int SoundIndex = 0;

private:
    void playClip(std::string_view clip, float scale);

    std::vector<std::string> panClips_ = engine().resources().list("Sounds/Letters");
    std::vector<std::string> bgMusicClips_ = engine().resources().list("Sounds/Music");
    std::size_t bgSoundIndex_ = 0;
    float volume_ = 1;
    std::string lastClip_;
    double lastClipTime_ = -1;
};

}  // namespace quorbly
