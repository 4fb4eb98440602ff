/*
 * Turns a named effect, a button click or the next letter tone into a clip for the audio service.
 * These all pass through playClip, which applies the mute and drops repeats, while music goes to
 * the service directly and takes its tracks in turn. The volume of the last button or effect stays
 * in volume_ and also scales the clips that come without a volume of their own.
 */
#include "framework/feedback/sound.h"

#include "platform/services/audio/audio.h"
#include "state/text/enum_names.h"

namespace quorbly {
namespace {

// Multiplied by volume_ in playClip: after an effect at 0.3, a tone plays at 0.15.
constexpr float kLetterVolume = 0.5F;

// The enum's value is the index here, so the order must follow Others. The assertion compares
// lengths alone and relies on Clock being the last value.
constexpr auto kClipNames = std::to_array<std::string_view>({
    "None",        "Match",        "WordUp",           "Badge",        "WorldUp",  "Hint",
    "ExtraWord",   "Suffle",       "WordAlreadyFound", "WordNotFound", "MenuOpen", "CoinCollection",
    "Button",      "PenAlphabets", "Alphabets",        "Snap",         "Spin",     "Zovediriz",
    "Compliments", "_2xPopup",     "DialogPopup",      "Toast",        "CoinFlow", "Boom",
    "MatchPlayer", "Clock",
});
static_assert(kClipNames.size() == static_cast<std::size_t>(Sound::Others::Clock) + 1);

constexpr auto kButtonClipNames = std::to_array<std::string_view>({"Click"});
static_assert(kButtonClipNames.size() == static_cast<std::size_t>(Sound::Button::Default) + 1);

}  // namespace

std::optional<Sound::Others> Sound::fromName(std::string_view name) {
    return enumFromName<Others>(kClipNames, name);
}

void Sound::SetEnabled(bool enabled) {
    prefs.IsSoundOn.set(enabled);
    if (!enabled) Stop();
}

void Sound::PlayButton(Button type, float volume) {
    volume_ = volume;
    playClip(kButtonClipNames[static_cast<std::size_t>(type)], volume);
}

void Sound::Play(Others type, float volume) {
    if (type == Others::None) return;
    volume_ = volume;
    playClip(kClipNames[static_cast<std::size_t>(type)], volume);
}

void Sound::Play() {
    if (panClips_.empty()) return;
    const int tones = static_cast<int>(panClips_.size());
    playClip("Letters/" + panClips_[SoundIndex % tones], kLetterVolume);
    // With 8 tones, index 7 is followed by 0. The index moves on even while muted.
    SoundIndex = (SoundIndex + 1) % tones;
}

void Sound::PlayBGAudio(float volume) {
    if (bgMusicClips_.empty()) return;
    if (const auto file = engine().resources().file(fmt::format("Sounds/Music/{}.wav", bgMusicClips_[bgSoundIndex_]))) {
        ctx.services.audio.playMusic(*file, volume);
    }
    bgSoundIndex_ = (bgSoundIndex_ + 1) % bgMusicClips_.size();
}

void Sound::Stop() {
    ctx.services.audio.stopEffects();
}

void Sound::playClip(std::string_view clip, float scale) {
    // A button and its handler may both ask for the click, and twice at once would only be louder.
    if (IsMuted() || (clip == lastClip_ && engine().time() == lastClipTime_)) return;
    // Copied, since the view may point into a temporary such as the joined letter path.
    lastClip_ = clip;
    lastClipTime_ = engine().time();
    if (const auto file = engine().resources().file(fmt::format("Sounds/{}.wav", clip))) {
        ctx.services.audio.playEffect(*file, volume_ * scale);
    }
}

}  // namespace quorbly
