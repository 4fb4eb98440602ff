// A mono sound in memory, and the ways to mix, finish and store one.
#pragma once

#include <string>
#include <vector>

namespace quorbly::sounds {

constexpr int kSampleRate = 22050;

/// The number of samples in `seconds`.
std::size_t sampleCount(double seconds);

struct Clip {
    std::vector<double> samples;

    /// Mixes `other` in from `start` seconds, growing to hold it.
    Clip& add(const Clip& other, double start = 0, double gain = 1);
};

/// The clip with the soft echoes of a small room.
Clip inRoom(const Clip& dry);

/// Ready to play once: nearly at full scale, without its inaudible tail, and ending at zero.
Clip asEffect(Clip clip);

/// Ready to repeat: whatever rings past `seconds` sounds over the start, so there is no seam.
Clip asLoop(const Clip& clip, double seconds);

/// The bytes of a 16-bit WAV file.
std::string encodeWav(const Clip& clip);

}  // namespace quorbly::sounds
