/*
 * Plays clips as mixer chunks, with channel 0 kept for music and the rest for effects. Both go
 * through play, which opens the device on first use and keeps each loaded clip until the
 * destructor. A device that fails to open is not tried again.
 */
#include "platform/desktop/audio/mixer_audio.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

namespace quorbly {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
constexpr int kChannels = 24;
constexpr int kMusicChannel = 0;
constexpr int kAnyChannel = -1;

MixerAudio::~MixerAudio() {
    if (!opened_.value_or(false)) return;
    for (const auto& [path, clip] : clips_) Mix_FreeChunk(clip);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::ready() {
    if (!opened_) {
        opened_ = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
        if (*opened_) {
            Mix_AllocateChannels(kChannels);
            // Reserved channels are passed over when an effect asks for any free one, so effects
            // cannot take the music's.
            Mix_ReserveChannels(kMusicChannel + 1);
        }
    }
    return *opened_;
}

void MixerAudio::play(const std::filesystem::path& clip, float gain, int channel, int repeats) {
    if (!ready()) return;
    Mix_Chunk*& chunk = clips_[clip];
    // A failed load leaves null in the map, so the next play tries the file again.
    if (!chunk) chunk = Mix_LoadWAV(clip.c_str());
    if (!chunk) return;
    // The game's gains are made for a phone held close. The root lifts them to a desk's distance.
    Mix_VolumeChunk(chunk, static_cast<int>(std::sqrt(gain) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, chunk, repeats);
}

void MixerAudio::playEffect(const std::filesystem::path& clip, float gain) {
    play(clip, gain, kAnyChannel, 0);
}

void MixerAudio::playMusic(const std::filesystem::path& clip, float gain) {
    play(clip, gain, kMusicChannel, -1);
}

void MixerAudio::stopEffects() {
    if (!opened_.value_or(false)) return;
    for (int channel = kMusicChannel + 1; channel < kChannels; ++channel) Mix_HaltChannel(channel);
}

}  // namespace quorbly
