#pragma once

#include "tools/sound/score.h"

#include <cstddef>
#include <random>

namespace sound {

/// One key as it is played, timed in frames.
struct Note {
    std::size_t start = 0;
    std::size_t length = 0;
    int key = 0;
    int velocity = 0;
    int slide = 0;
};

/// The standard fixes this generator's output, though not that of its distributions, so bakes repeat everywhere.
using Random = std::minstd_rand;

/// A number between -1 and 1.
double Scatter(Random& random);

/// Times a voice's notes, in order, and gives them a player's touch: leaning on the bar, never twice alike.
std::vector<Note> Perform(const Score& score, const Voice& voice, Random& random);

} // namespace sound
