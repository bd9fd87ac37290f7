#pragma once

#include "engine/audio/sound_event_ref.h"
#include "engine/audio/sound_instance.h"
#include "minigames/piano/piano_hand_animation.h"
#include "minigames/piano/piano_key.h"

/// The melody game. The hand plays a melody and the player repeats it; each repetition makes it a snippet longer, and
/// a wrong key has it played again. A turn is decided when the last key comes up, not when it goes down.
class PianoPartition : public engine::Component {
public:
    static void Describe(engine::Type<PianoPartition>& type);

    bool CanPlayerPlay() const { return _isPlayerTurn; }
    bool IsKeyBeingPressed() const { return !_pressesDown.empty(); }
    /// The melody as far as it has grown.
    const std::vector<SequenceNote>& LadyNotes() const { return _ladyNotes; }
    /// How long the current melody will become.
    int SequenceNoteCount() const;

    void StartGame();
    /// Either way, the player's progress within the melody is forgotten.
    void SetPlayerTurn(bool value);
    engine::Routine ComputerPlaySequence();

    /// Ignored unless a note is expected. `pointerId` is the finger or button that pressed.
    void OnPlayerPlaysKey(Note note, PianoKey& key, int pointerId);
    /// Also outside the player's turn, since a wrong key ends the turn while it is still down. In the player's turn
    /// the release of a press that was ignored is ignored too.
    void OnPlayerReleasesKey(Note note, PianoKey& key, int pointerId);
    /// Moves on to the next note if this is the one expected.
    bool CheckPlayerNote(Note note);
    void CheckGameState();
    void IncrementComputerTurn();
    void AddNotesRange();
    /// Only the first call counts.
    void OnPlayerWins();

    void EnableShadow(engine::Vec3 position) { SetShadow(position); }
    void DisableShadow() { _shadow->Owner().SetActive(false); }
    void SetShadow(engine::Vec3 position);

    engine::Event<> onPlayerPressesKey;
    engine::Event<> onPlayerReleasesKey;
    engine::Event<> onPlayerPressesCorrectKey;
    engine::Event<> onPlayerPressesWrongKey;
    engine::Event<> onPlayerFinishesSnippet;
    engine::Event<> onPlayerFinishesSequence;
    engine::Event<> onPlayerWins;

    engine::Vec3 HandScaleDown{1.75F, 1.6F, 1.6F};
    engine::Vec3 HandScaleUp{1.8F};

protected:
    void OnCreated() override;
    void OnStarted() override { DisableShadow(); }
    void OnUpdate() override;

private:
    static constexpr size_t kKeyCount = engine::EnumEntries<Note>().size();

    bool IsNoteExpected() const { return _currentIndexInSequence < std::ssize(_ladyNotes); }
    void StartHandsTurn();
    engine::Routine HandPlays(SequenceNote note);
    void OnWrongKey(Note note);
    void StartNextSequence();
    void SoundNote(Note note);
    void DampNote() const { _audioSource.Stop(engine::StopMode::AllowFadeOut); }

    std::vector<Sequence> _partitionSequences;
    /// By `Note`, as are the sounds.
    std::vector<engine::Ref<PianoKey>> _keys{kKeyCount};
    engine::Ref<PianoHandAnimation> _hand;
    engine::Ref<engine::SpriteRenderer> _shadow;
    float _handPressInDuration = 0.1F;
    engine::Ease _handPressInEase = engine::Ease::OutSine;
    float _handPressOutDuration = 0.1F;
    /// How long the hand takes from key to key.
    float _silenceInterval = 0.1F;
    engine::Ease _handPressOutEase = engine::Ease::OutSine;
    /// Not heeded: between keys the hand always eases in and out.
    engine::Ease _moveEase = engine::Ease::OutSine;
    /// Seconds in a beat.
    float _baseduration = 0.5F;
    engine::SoundEventRef _negativeFeedbackSound;
    std::vector<engine::SoundEventRef> _noteSounds{kKeyCount};
    bool _doLogEvents = false;
    bool _verbose = false;
    engine::Event<> _onNoteStarted;
    engine::Event<> _onNoteFinished;

    engine::SoundInstance _audioSource;
    std::vector<SequenceNote> _ladyNotes;
    std::vector<Note> _playerNotes;
    int _stepSize = 3;
    int _currentSnippet = 0;
    int _currentSequence = 0;
    int _currentIndexInSequence = 0;
    bool _isPlayerTurn = false;
    /// The pointers whose presses the game took and that are still down. A release goes to the key that took the
    /// press, so the pointer alone tells the press.
    std::vector<int> _pressesDown;
    bool _isWon = false;
};
