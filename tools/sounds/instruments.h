// The synthesised instruments that every sound of the game is played on.
#pragma once

#include <initializer_list>

#include "clip.h"

namespace quorbly::sounds {

/// MIDI note numbers. Everything is in C major, so sounds that overlap still agree.
// clang-format off
enum Note {
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
    C6 = 84, D6 = 86, E6 = 88, F6 = 89, G6 = 91, A6 = 93, B6 = 95,
    C7 = 96, D7 = 98, E7 = 100,
};
// clang-format on

using Instrument = Clip (*)(Note);
using Notes = std::initializer_list<Note>;

Clip marimba(Note note);
Clip bell(Note note);
/// A small, short piece of metal, such as a coin.
Clip chime(Note note);
Clip woodblock(Note note);
/// A soft, brassy tone for fanfares.
Clip horn(Note note);
/// A tone that swells and fades over a few seconds.
Clip pad(Note note);
/// A pop that slides up an octave into `note`.
Clip bubble(Note note);
/// A thud that falls far below `note`.
Clip drum(Note note);

/// Rushing air whose pitch moves from `fromHz` to `toHz`.
Clip whoosh(double seconds, double fromHz, double toHz);
/// A burst of noise around `hertz` that dies away at once.
Clip puff(double seconds, double hertz);

/// The notes one after another, `step` seconds apart; a step of zero is a chord.
Clip phrase(Instrument instrument, Notes notes, double step);

}  // namespace quorbly::sounds
