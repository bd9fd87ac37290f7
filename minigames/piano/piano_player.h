#pragma once

#include "engine/audio/sound_event_ref.h"
#include "engine/audio/sound_instance.h"
#include "engine/scene/type.h"
#include "engine/ui/event_handlers.h"

/// Which sound belongs to which note of the toy piano.
class PianoSoundData : public engine::DataAsset {
public:
    /// Rising by semitones. An octave's number changes at A, so `A4` lies below `C4`.
    enum class PianoNotes {
        // clang-format off
        C3, C3Sharp, D3, D3Sharp, E3, F3, F3Sharp, G3, G3Sharp, A4, A4Sharp, B4,
        C4, C4Sharp, D4, D4Sharp, E4, F4, F4Sharp, G4, G4Sharp, A5, A5Sharp, B5,
        C5,
        // clang-format on
    };

    struct PianoNoteData {
        static void Describe(engine::Type<PianoNoteData>& type);

        PianoNotes note = PianoNotes::C3;
        engine::SoundEventRef eventReference;
    };

    static void Describe(engine::Type<PianoSoundData>& type);

    /// Empty for a note that has no sound.
    engine::SoundEventRef GetEventReference(PianoNotes note) const;

    std::vector<PianoNoteData> pianoNoteData;
};

/// A tune for the toy piano.
class PianoNotesSequenceData : public engine::DataAsset {
public:
    static void Describe(engine::Type<PianoNotesSequenceData>& type);

    engine::AssetRef<PianoSoundData> pianoSoundData;
    std::vector<PianoSoundData::PianoNotes> pianoNotes;
};

/// A toy piano, on which every press plays the next note of its tune, round and round.
class PianoPlayer : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static void Describe(engine::Type<PianoPlayer>& type);

    void PlayNextNote();

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { PlayNextNote(); }
    void OnPointerUp(const engine::PointerEvent& event) override;

    engine::AssetRef<PianoNotesSequenceData> pianoNotesSequenceData;

private:
    size_t _currentNoteIndex = 0;
    engine::SoundInstance _currentNoteInstance;
};
