#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/core/random.h"

namespace quorbly::sounds {
namespace {

using std::numbers::pi;

/// Even a struck sound rises over a moment, since a jump would be heard as a click.
constexpr double kStrikeSeconds = 0.003;
/// After this many decay times a sound is a thousandth as loud as it began.
constexpr double kAudibleDecays = 7;
constexpr double kHighestHertz = 0.45 * kSampleRate;

/// One sine wave of a tone: a multiple of its pitch, a loudness, and the seconds in which it falls by a factor of e.
struct Overtone {
    double ratio;
    double gain;
    double decay;
};

double hertzOf(Note note) {
    return 440 * std::exp2((note - A4) / 12.0);
}

double sine(double cycles) {
    return std::sin(2 * pi * cycles);
}

/// Rises smoothly from zero to one over `attack` seconds.
double rise(double time, double attack) {
    return 0.5 - 0.5 * std::cos(pi * std::min(time / attack, 1.0));
}

/// Rises from zero to one and back over `seconds`.
double swell(double time, double seconds) {
    return 0.5 - 0.5 * std::cos(2 * pi * time / seconds);
}

Clip render(double seconds, auto sampleAt) {
    Clip clip;
    for (std::size_t i = 0; i < sampleCount(seconds); ++i) {
        clip.samples.push_back(sampleAt(static_cast<double>(i) / kSampleRate));
    }
    return clip;
}

Clip decaying(double attack, double decay, auto wave) {
    return render(decay * kAudibleDecays,
                  [&](double time) { return wave(time) * rise(time, attack) * std::exp(-time / decay); });
}

Clip tone(Note note, std::initializer_list<Overtone> overtones, double attack = kStrikeSeconds) {
    Clip clip;
    for (const Overtone& overtone : overtones) {
        const double hertz = hertzOf(note) * overtone.ratio;
        if (hertz > kHighestHertz) continue;
        clip.add(decaying(attack, overtone.decay, [&](double time) { return sine(hertz * time); }), 0, overtone.gain);
    }
    return clip;
}

Clip slide(double fromHz, double toHz, double decay) {
    double cycles = 0;
    return decaying(kStrikeSeconds, decay, [&](double time) {
        cycles += std::lerp(toHz, fromHz, std::exp(-time / decay)) / kSampleRate;
        return sine(cycles);
    });
}

/// White noise through a state-variable band-pass filter, which is stable below about 3.5 kHz.
class BandOfNoise {
public:
    double next(double hertz) {
        constexpr double kDamping = 0.7;
        const double tuning = 2 * std::sin(pi * hertz / kSampleRate);
        low_ += tuning * band_;
        band_ += tuning * (random_.range(-1.0f, 1.0f) - low_ - kDamping * band_);
        return band_;
    }

private:
    Random random_{1};
    double low_ = 0;
    double band_ = 0;
};

}  // namespace

Clip marimba(Note note) {
    return tone(note, {{1, 1, 0.13}, {2, 0.08, 0.07}, {4, 0.3, 0.03}, {9.2, 0.06, 0.01}});
}

Clip bell(Note note) {
    return tone(note, {{1, 0.8, 0.26}, {1.003, 0.2, 0.3}, {2, 0.25, 0.15}, {3, 0.08, 0.08}, {5.4, 0.05, 0.03}});
}

Clip chime(Note note) {
    return tone(note, {{1, 1, 0.06}, {2.76, 0.2, 0.03}, {5.4, 0.08, 0.012}});
}

Clip woodblock(Note note) {
    return tone(note, {{1, 1, 0.018}, {2.4, 0.35, 0.009}, {4.1, 0.12, 0.005}}, kStrikeSeconds / 2);
}

Clip horn(Note note) {
    constexpr double kBreathSeconds = 0.03;
    return tone(note, {{1, 0.7, 0.3}, {2, 0.4, 0.24}, {3, 0.22, 0.18}, {4, 0.1, 0.14}, {5, 0.05, 0.1}}, kBreathSeconds);
}

Clip pad(Note note) {
    constexpr double kSeconds = 4.5;
    constexpr double kDetune = 1.003;
    const double hertz = hertzOf(note);
    return render(kSeconds, [&](double time) {
        const double cycles = hertz * time;
        return (sine(cycles) + 0.35 * sine(cycles * kDetune) + 0.15 * sine(2 * cycles)) * swell(time, kSeconds);
    });
}

Clip bubble(Note note) {
    return slide(hertzOf(note) / 2, hertzOf(note), 0.028);
}

Clip drum(Note note) {
    return slide(hertzOf(note), hertzOf(note) / 3, 0.09);
}

Clip whoosh(double seconds, double fromHz, double toHz) {
    BandOfNoise noise;
    return render(seconds, [&](double time) {
        return noise.next(std::lerp(fromHz, toHz, time / seconds)) * swell(time, seconds);
    });
}

Clip puff(double seconds, double hertz) {
    BandOfNoise noise;
    return decaying(kStrikeSeconds, seconds / kAudibleDecays, [&](double) { return noise.next(hertz); });
}

Clip phrase(Instrument instrument, Notes notes, double step) {
    Clip clip;
    int played = 0;
    for (const Note note : notes) clip.add(instrument(note), step * played++);
    return clip;
}

}  // namespace quorbly::sounds
