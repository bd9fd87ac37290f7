#pragma once

#include "engine/scene/type.h"

/// The white keys of two octaves, from the left.
enum class Note { C1, D1, E1, F1, G1, A1, B1, C2, D2, E2, F2, G2, A2, B2 };

struct SequenceNote {
    static void Describe(engine::Type<SequenceNote>& type)
    {
        type.Field("note", &SequenceNote::note).Field("duration", &SequenceNote::duration);
    }

    Note note = Note::C1;
    /// In beats.
    int duration = 1;
};

/// The notes by which a melody grows in one round.
struct SequenceSnippet {
    static void Describe(engine::Type<SequenceSnippet>& type) { type.Field("notes", &SequenceSnippet::notes); }

    std::vector<SequenceNote> notes;
};

/// One melody.
struct Sequence {
    static void Describe(engine::Type<Sequence>& type) { type.Field("snippets", &Sequence::snippets); }

    std::vector<SequenceSnippet> snippets;
};
