#pragma once

#include <optional>
#include <vector>

namespace sound {

/// A note, a chord or (without keys) a rest.
struct Step {
    std::vector<int> keys; ///< MIDI key numbers; in a figure, the places of chord tones, from 1.
    double beats = 1;
    std::optional<int> velocity; ///< None: as loud as the phrase that quotes it.
    int slide = 0;               ///< Semitones to glide over the length of the note.
    bool detached = false;
};

using Phrase = std::vector<Step>;

/// Where an instrument is in a General MIDI sound font.
struct Preset {
    int bank = 0;
    int program = 0;
};

/// How a noise voice turns a note into a gust, a wave, a rustle or a tap. The note's pitch is the centre of the band.
struct NoiseShape {
    double focus = 1;   ///< The band's Q: 0.5 is a wash, 10 nearly whistles.
    double swell = 0.5; ///< The part of the note spent growing.
    double decay = 1;   ///< 1 dies away evenly; higher is more sudden.
    double grain = 0;   ///< Crackles a second; 0 is smooth.
};

/// One player and all that they play.
struct Voice {
    std::optional<Preset> preset; ///< None: shaped noise.
    NoiseShape noise;
    double gain = 0; ///< Decibels against the other voices, which are first made equally loud.
    double pan = 0;  ///< -1 is left, 1 is right.
    double hold = 1; ///< How long a note sounds, as a part of its written length.
    Phrase phrase;
};

struct Score {
    double tempo = 120;   ///< Beats a minute.
    double meter = 0;     ///< Beats in a bar, to check bar lines against.
    double loopBeats = 0; ///< 0: played once.
    double level = -22;   ///< Loudness of the result, in decibels below full scale.
    double room = 0.15;   ///< Reverberation against the direct sound.
    std::vector<Voice> voices;

    double SecondsPerBeat() const { return 60 / tempo; }
};

} // namespace sound
