/*
 * Plays a tune one note per pointer press and lets the sound fade when the pointer is lifted. A
 * press turns the player's position in the sequence into a note, and the sound table turns that
 * note into an event. The instance it starts is kept, so that the release has something to stop.
 */
#include "minigames/piano/piano_player.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"

using namespace engine;

void PianoSoundData::PianoNoteData::Describe(Type<PianoNoteData>& type)
{
    type.Field("note", &PianoNoteData::note).Field("eventReference", &PianoNoteData::eventReference);
}

void PianoSoundData::Describe(Type<PianoSoundData>& type)
{
    type.Field("pianoNoteData", &PianoSoundData::pianoNoteData);
}

SoundEventRef PianoSoundData::GetEventReference(PianoNotes note) const
{
    // The first match wins, so a later entry for the same note is never reached.
    for (const PianoNoteData& data : pianoNoteData)
        if (data.note == note)
            return data.eventReference;
    return {};
}

void PianoNotesSequenceData::Describe(Type<PianoNotesSequenceData>& type)
{
    type.Field("PianoSoundData", &PianoNotesSequenceData::pianoSoundData)
        .Field("pianoNotes", &PianoNotesSequenceData::pianoNotes);
}

void PianoPlayer::Describe(Type<PianoPlayer>& type)
{
    type.Field("pianoNotesSequenceData", &PianoPlayer::pianoNotesSequenceData)
        .Operation("PlayNextNote", &PianoPlayer::PlayNextNote);
}

void PianoPlayer::PlayNextNote()
{
    const PianoNotesSequenceData& tune = *pianoNotesSequenceData;
    if (tune.pianoNotes.empty()) {
        Log::Error("{}: has no notes to play", Path());
        return;
    }
    // Wrapping before the read keeps the index in range: after the last of 3 notes it is 3, and
    // the next press starts again at 0.
    if (_currentNoteIndex >= tune.pianoNotes.size())
        _currentNoteIndex = 0;
    const SoundEventRef sound = tune.pianoSoundData->GetEventReference(tune.pianoNotes[_currentNoteIndex]);
    // A note without a sound is logged, and the tune still moves on.
    Guarded(*this, [this, sound] { _currentNoteInstance = Audio::Get().StartInstance(sound.id); });
    ++_currentNoteIndex;
}

void PianoPlayer::OnPointerUp(const PointerEvent& /*event*/)
{
    _currentNoteInstance.Stop(StopMode::AllowFadeOut);
}
