/*
 * Composes the sounds from instrument notes, layering them with `add` at offsets in seconds.
 * `playScore` then finishes them by kind: touches are only trimmed and scaled, announcements get
 * the room's echoes first, and the music is folded into a loop. As finishing scales every clip to
 * the same peak, the gains here set the balance within a sound and not its final loudness.
 */
#include "score.h"

#include <fmt/format.h>

#include "instruments.h"

namespace quorbly::sounds {
namespace {

// The notes overlap: the last starts at 5 * 0.045 = 0.225 seconds, while earlier ones still ring.
Clip shimmer() {
    return phrase(chime, {C6, E6, G6, A6, C7, E7}, 0.045);
}

/// The pointer of the lucky wheel, ticking ever more slowly against its pegs.
Clip slowingTicks() {
    constexpr double kSeconds = 3.6;
    constexpr double kSlowing = 1.06;
    Clip clip;
    bool high = false;
    // Each gap is 6% longer than the last, so ticks fall at 0, 0.045, 0.0927 and so on, 31 in all.
    // The gain sinks from 1 towards 0.6.
    for (double time = 0, gap = 0.045; time < kSeconds; time += gap, gap *= kSlowing) {
        high = !high;
        clip.add(woodblock(high ? C6 : A5), time, 1 - 0.4 * time / kSeconds);
    }
    return clip;
}

// The three opening notes are 0.12 apart, so the first chord at 0.36 falls on the next step. The
// chords then follow every two steps, 0.24 apart.
Clip fanfare() {
    return phrase(horn, {G4, C5, E5}, 0.12)
        .add(phrase(horn, {C4, E5, G5}, 0), 0.36, 0.6)
        .add(phrase(horn, {F4, C5, A5}, 0), 0.6, 0.6)
        .add(phrase(horn, {C4, G4, E5, C6}, 0), 0.84, 0.7)
        .add(shimmer(), 0.9, 0.5);
}

// The fanfare's last chord, at 0.84, holds for four steps before this goes on at 1.32. Moving the
// chords there means shifting every offset here too.
Clip finale() {
    return fanfare()
        .add(phrase(horn, {G4, D5, B5}, 0), 1.32, 0.6)
        .add(phrase(horn, {G4, F5, D6}, 0), 1.56, 0.6)
        .add(phrase(horn, {C4, G4, C5, G5, E6}, 0.01), 1.8, 0.7)
        .add(drum(G3), 1.8)
        .add(phrase(bell, {C6, E6, G6, C7}, 0.12), 1.92, 0.6);
}

/// Sounds that answer a touch or repeat quickly. They have no echo, so that they stay crisp.
std::vector<NamedClip> touches() {
    // The names become file names exactly as spelled, so changing one renames the file that is
    // written. Each chain builds on a temporary, and the list takes a copy of it.
    return {
        {"Click", bubble(A5).add(woodblock(A5), 0, 0.3)},
        {"Button", bubble(E5).add(woodblock(E5), 0, 0.4)},
        {"MenuOpen", whoosh(0.2, 500, 1800).add(bubble(G5), 0.12, 0.6)},
        {"DialogPopup", phrase(bubble, {G5, C6}, 0.07)},
        {"Suffle", whoosh(0.36, 700, 2000).add(phrase(woodblock, {G5, D5, A5, E5, C6, G5}, 0.05), 0.02, 0.8)},
        {"Alphabets", phrase(bubble, {C5, E5, G5, C6}, 0.055)},
        {"PenAlphabets", whoosh(0.3, 2200, 600).add(drum(C4), 0.26).add(woodblock(C5), 0.26, 0.6)},
        {"Snap", puff(0.07, 2800).add(woodblock(E6), 0, 0.4).add(puff(0.12, 1900), 0.08)},
        {"Clock", woodblock(G5).add(marimba(G4), 0, 0.15)},
        {"Spin", slowingTicks()},
        {"CoinCollection", chime(G6).add(chime(C7), 0.05)},
        {"WordNotFound", phrase(marimba, {E4, C4}, 0.11)},
        {"WordAlreadyFound", phrase(marimba, {A4, A4}, 0.12)},
    };
}

/// Sounds that announce or reward. They ring in a room.
std::vector<NamedClip> announcements() {
    // Where a sound carries on from a phrase, its offset is the step times the number of notes: in
    // "Match" three notes 0.06 apart put the bell at 0.18. A changed step needs a changed offset.
    // Gains above one, as in "Boom", are fine because the clip is scaled afterwards.
    return {
        {"Match", phrase(marimba, {C5, E5, G5}, 0.06).add(bell(C6), 0.18)},
        {"ExtraWord", bubble(G5).add(phrase(bell, {A5, E6}, 0.09), 0.05, 0.8)},
        {"Hint", whoosh(0.25, 1200, 3000).add(phrase(bell, {G5, D6, G6}, 0.07), 0.03)},
        {"Toast", marimba(E5).add(bell(A5), 0.08, 0.6)},
        {"Compliments", phrase(bell, {E5, G5, C6, E6}, 0.07).add(shimmer(), 0.24, 0.35)},
        {"WordUp", phrase(marimba, {C5, E5, G5, A5, G5}, 0.1).add(phrase(bell, {C5, G5, C6, E6}, 0.015), 0.55, 0.6)},
        {"Badge", phrase(horn, {G4, C5}, 0.13).add(phrase(bell, {E5, G5, C6}, 0.02), 0.26).add(shimmer(), 0.34, 0.5)},
        {"_2xPopup", phrase(bell, {C5, G5}, 0.07).add(phrase(bell, {C6, G6}, 0.07), 0.22).add(shimmer(), 0.3, 0.3)},
        {"CoinFlow", phrase(chime, {G6, E6, A6, G6, C7, A6, E6, D7, G6, C7, A6, E7, C7}, 0.06)},
        {"MatchPlayer", drum(G3).add(phrase(horn, {G4, G4}, 0.12), 0, 0.7).add(phrase(horn, {C5, G5}, 0), 0.26, 0.7)},
        {"Boom", drum(E3).add(puff(0.9, 260), 0, 3).add(puff(0.25, 1100), 0, 0.8)},
        {"WorldUp", fanfare()},
        {"Zovediriz", finale()},
    };
}

/// Eight slow bars: a held chord, the same chord picked on the marimba, and a few bells above.
Clip daydream() {
    constexpr double kBarSeconds = 2.8;
    // `Notes` refers to an array it doesn't own. The arrays last as long as `bars` because the
    // braces initialise it directly; a Bar built elsewhere and passed on could outlive its notes.
    struct Bar {
        Notes chord;
        Notes melody;
    };
    const Bar bars[] = {
        {{C3, G3, E4, G4}, {E5, G5}},     {{A3, C4, E4, G4}, {A5, G5, E5}}, {{F3, C4, E4, A4}, {C5, E5}},
        {{G3, B3, D4, G4}, {D5}},         {{C3, G3, E4, G4}, {E5, G5, C6}}, {{E3, B3, D4, G4}, {B5, G5}},
        {{F3, C4, F4, A4}, {A5, E5, C5}}, {{G3, B3, D4, G4}, {D5}},
    };
    Clip music;
    double start = 0;
    for (const Bar& bar : bars) {
        // A pad sounds for 4.5 seconds and a bar lasts 2.8, so each chord fades under the next
        // one.
        music.add(phrase(pad, bar.chord, 0), start, 0.1);
        // The pad takes a beat to swell, so the struck notes wait for it.
        music.add(phrase(marimba, bar.chord, kBarSeconds / 4), start + kBarSeconds / 4, 0.45);
        // The first note falls 0.7 seconds into the bar, so three notes fit; a fourth would land
        // on the start of the next bar, as the marimba's does.
        music.add(phrase(bell, bar.melody, kBarSeconds / 4), start + kBarSeconds / 4, 0.4);
        start += kBarSeconds;
    }
    // By now `start` is 8 * 2.8 = 22.4 seconds, the length of the loop. The echoes are added
    // before folding, so those of the last bar also carry over into the first.
    return asLoop(inRoom(music), start);
}

}  // namespace

std::vector<NamedClip> playScore() {
    std::vector<NamedClip> score;
    for (const auto& [name, clip] : touches()) score.push_back({name, asEffect(clip)});
    for (const auto& [name, clip] : announcements()) score.push_back({name, asEffect(inRoom(clip))});
    // Raised before use, so the names run from Letters/1 for G4 to Letters/8 for C6, rising in
    // pitch. The slash puts these files in a subfolder.
    int letter = 0;
    for (const Note note : {G4, A4, C5, D5, E5, G5, A5, C6}) {
        score.push_back({fmt::format("Letters/{}", ++letter), asEffect(marimba(note))});
    }
    score.push_back({"Music/Daydream", daydream()});
    return score;
}

}  // namespace quorbly::sounds
