#pragma once

#include "tools/sound/score.h"

#include <map>
#include <string>

namespace sound {

using Patterns = std::map<std::string, Phrase>;

/// A decimal or a fraction such as "1/3".
double ParseNumber(const std::string& text);

const Phrase& FindPattern(const Patterns& patterns, const std::string& name);

Phrase Transpose(Phrase phrase, int semitones);

/// Plays each chord of a phrase as the figure, which is repeated or cut to the chord's length.
Phrase Arpeggiate(const Phrase& chords, const Phrase& figure);

/// Builds a phrase word by word. Length and dynamic carry over from one note to the next.
class PhraseReader {
public:
    PhraseReader(const Patterns& patterns, double meter) : _patterns(patterns), _meter(meter) {}

    void Read(const std::string& word);
    const Phrase& Result() const { return _phrase; }

private:
    void CheckBarLine() const;
    Phrase Quote(std::string word) const;
    Step ReadStep(std::string word);
    void Append(const Phrase& steps);

    const Patterns& _patterns;
    double _meter;
    double _beats = 1;
    std::optional<int> _velocity;
    double _position = 0;
    Phrase _phrase;
};

} // namespace sound
