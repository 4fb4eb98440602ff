/*
 * Works on sounds as lists of doubles, which `add` mixes by plain summing. Sums may go beyond one,
 * so a clip is meant to pass through `asEffect` or `asLoop`, which scale it to a common peak,
 * before `encodeWav` turns it into 16-bit numbers. Room echoes belong before that scaling, as they
 * add to the level.
 */
#include "clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorbly::sounds {
namespace {

constexpr double kPeak = 0.92;
constexpr double kInaudible = 0.004;
constexpr double kFadeOutSeconds = 0.02;

void normalise(Clip& clip) {
    double peak = 0;
    for (const double sample : clip.samples) peak = std::max(peak, std::abs(sample));
    // Silence stays as it is; scaling it would divide by zero.
    if (peak == 0) return;
    for (double& sample : clip.samples) sample *= kPeak / peak;
}

/// The repeats of `dry` every `delay` seconds, each quieter and duller than the last.
Clip echoes(const Clip& dry, double delay) {
    constexpr double kTailSeconds = 0.8;
    constexpr double kFeedback = 0.68;
    constexpr double kBrightness = 0.55;
    const std::size_t lag = sampleCount(delay);
    Clip wet{std::vector<double>(dry.samples.size() + sampleCount(kTailSeconds))};
    double dulled = 0;
    // Each pass reads at `from` and writes `lag` samples ahead, so echoes feed later echoes. A
    // lone sample of 1 comes back first as 0.55 * 0.68 = 0.374. The result holds the echoes alone,
    // without the dry sound.
    for (std::size_t from = 0; from + lag < wet.samples.size(); ++from) {
        const double direct = from < dry.samples.size() ? dry.samples[from] : 0;
        dulled = std::lerp(dulled, direct + wet.samples[from], kBrightness);
        wet.samples[from + lag] = dulled * kFeedback;
    }
    return wet;
}

template <typename Integer>
std::string littleEndian(Integer value) {
    std::string bytes;
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string chunk(const std::string& tag, const std::string& body) {
    // RIFF pads chunks of odd length. None is needed here, as the format takes 16 bytes and each
    // sample two.
    return tag + littleEndian<std::uint32_t>(body.size()) + body;
}

}  // namespace

std::size_t sampleCount(double seconds) {
    return std::lround(seconds * kSampleRate);
}

Clip& Clip::add(const Clip& other, double start, double gain) {
    std::size_t at = sampleCount(start);
    // Growing comes first, so that the loop below can write without checking bounds.
    samples.resize(std::max(samples.size(), at + other.samples.size()));
    for (const double sample : other.samples) samples[at++] += sample * gain;
    return *this;
}

Clip inRoom(const Clip& dry) {
    constexpr double kEchoGain = 0.07;
    Clip mixed = dry;
    // The delays share no factor, so that no single pitch rings.
    for (const double delay : {0.031, 0.043, 0.053, 0.067}) mixed.add(echoes(dry, delay), 0, kEchoGain);
    return mixed;
}

Clip asEffect(Clip clip) {
    // Scaling comes before trimming, so that the threshold for inaudible means the same for quiet
    // and loud clips.
    normalise(clip);
    auto& samples = clip.samples;
    while (!samples.empty() && std::abs(samples.back()) < kInaudible) samples.pop_back();
    const std::size_t fade = std::min(samples.size(), sampleCount(kFadeOutSeconds));
    // Counts back from the end: the last sample is multiplied by zero. A clip shorter than the
    // fade fades over its whole length.
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
    return clip;
}

Clip asLoop(const Clip& clip, double seconds) {
    Clip loop{std::vector<double>(sampleCount(seconds))};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) loop.samples[i % loop.samples.size()] += clip.samples[i];
    // Wrapped samples add up, so the peak is known only now.
    normalise(loop);
    return loop;
}

std::string encodeWav(const Clip& clip) {
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kSampleBytes = 2;
    constexpr std::uint16_t kSampleBits = 16;
    const std::string format = littleEndian(kPcm) + littleEndian(kChannels) + littleEndian<std::uint32_t>(kSampleRate) +
                               littleEndian<std::uint32_t>(kSampleRate * kSampleBytes) + littleEndian(kSampleBytes) +
                               littleEndian(kSampleBits);
    std::string data;
    // At the common peak of 0.92 a sample becomes 30146, within the 16-bit range.
    for (const double sample : clip.samples) data += littleEndian<std::int16_t>(std::lround(sample * INT16_MAX));
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace quorbly::sounds
