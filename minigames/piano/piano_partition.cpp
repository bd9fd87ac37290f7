/*
 * Runs the melody game as alternating turns. The hand's turn is a routine that plays _ladyNotes
 * and then opens the player's turn; accepted presses advance _currentIndexInSequence through the
 * same notes. When the last held key is released, CheckGameState adds a snippet, moves to the next
 * sequence or declares the win, and the first two start the hand again. A wrong key restarts the
 * hand with the melody unchanged. _ladyNotes must hold the first snippet before a hand's turn
 * starts, and _currentSnippet and _currentSequence must be set before AddNotesRange reads them.
 */
#include "minigames/piano/piano_partition.h"

#include "game/audio/audio_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_load_manager.h"
#include "minigames/minigame_input.h"

using namespace engine;

namespace {

constexpr float kSecondsBeforeMelody = 1;
constexpr float kSecondsToRest = 0.4F;

template <class... Args>
void LogIf(bool isWanted, fmt::format_string<Args...> format, Args&&... args)
{
    if (isWanted)
        Log::Info(format, std::forward<Args>(args)...);
}

} // namespace

void PianoPartition::Describe(Type<PianoPartition>& type)
{
    using Self = PianoPartition;
    type.Field("_partitionSequences", &Self::_partitionSequences)
        .Field("_keys", &Self::_keys)
        .Field("_hand", &Self::_hand)
        .Field("_shadow", &Self::_shadow)
        .Field("_handPressInDuration", &Self::_handPressInDuration)
        .Field("_handPressInEase", &Self::_handPressInEase)
        .Field("_handPressOutDuration", &Self::_handPressOutDuration)
        .Field("_silenceInterval", &Self::_silenceInterval)
        .Field("_handPressOutEase", &Self::_handPressOutEase)
        .Field("_moveEase", &Self::_moveEase)
        .Field("_baseduration", &Self::_baseduration)
        .Field("_negativeFeedbackSound", &Self::_negativeFeedbackSound)
        .Field("_noteSounds", &Self::_noteSounds)
        .Field("_doLogEvents", &Self::_doLogEvents)
        .Field("_verbose", &Self::_verbose)
        .Field("onPlayerPressesKey", &Self::onPlayerPressesKey)
        .Field("onPlayerReleasesKey", &Self::onPlayerReleasesKey)
        .Field("onPlayerPressesCorrectKey", &Self::onPlayerPressesCorrectKey)
        .Field("onPlayerPressesWrongKey", &Self::onPlayerPressesWrongKey)
        .Field("_onNoteStarted", &Self::_onNoteStarted)
        .Field("_onNoteFinished", &Self::_onNoteFinished)
        .Field("onPlayerFinishesSnippet", &Self::onPlayerFinishesSnippet)
        .Field("onPlayerFinishesSequence", &Self::onPlayerFinishesSequence)
        .Field("onPlayerWins", &Self::onPlayerWins)
        .Field("_stepSize", &Self::_stepSize)
        .Field("HandScaleDown", &Self::HandScaleDown)
        .Field("HandScaleUp", &Self::HandScaleUp);
}

void PianoPartition::OnCreated()
{
    _currentSnippet = 0;
    AddNotesRange();
    StartGame();
}

void PianoPartition::OnUpdate()
{
    if (WasDebugWinPressed())
        OnPlayerWins();
}

void PianoPartition::StartGame()
{
    LogIf(_doLogEvents, "Starting Game");
    StartHandsTurn();
}

int PianoPartition::SequenceNoteCount() const
{
    // Counts all snippets of the current sequence, including those not yet added to _ladyNotes.
    size_t count = 0;
    for (const SequenceSnippet& snippet : _partitionSequences.at(_currentSequence).snippets)
        count += snippet.notes.size();
    return static_cast<int>(count);
}

void PianoPartition::AddNotesRange()
{
    LogIf(_verbose, "current step: {0}, step size: {1}", _currentSnippet, _stepSize);
    const std::vector<SequenceNote>& notes =
        _partitionSequences.at(_currentSequence).snippets.at(_currentSnippet).notes;
    for (size_t i = 0; i < notes.size(); ++i) {
        LogIf(_verbose, "Adding indexes {0} to _ladyNotes", i);
        _ladyNotes.push_back(notes[i]);
    }
    LogIf(_verbose, "current lady notes count: {0}", _ladyNotes.size());
}

void PianoPartition::SetPlayerTurn(bool value)
{
    LogIf(_doLogEvents, "Resetting player variables");
    _isPlayerTurn = value;
    // _pressesDown is left alone on purpose of matching: a key may still be held when the turn
    // changes, and its release must find its press.
    _playerNotes.clear();
    _currentIndexInSequence = 0;
}

void PianoPartition::StartHandsTurn()
{
    // Stops a melody already in progress, so that two routines never move the hand or hand over
    // the turn.
    StopAllRoutines();
    StartRoutine(ComputerPlaySequence());
}

Routine PianoPartition::ComputerPlaySequence()
{
    SetPlayerTurn(false);
    // The melody is shown as well as heard, so it waits for the scene to be in full view.
    while (Vesk2::LevelLoadManager::instance()->IsCoveringScene())
        co_await NextFrame();
    co_await Seconds(kSecondsBeforeMelody);
    // The routine is suspended between notes, and the copy keeps its loop valid if _ladyNotes
    // grows or is cleared meanwhile.
    const std::vector<SequenceNote> melody = _ladyNotes;
    for (const SequenceNote note : melody)
        co_await HandPlays(note);
    const Tween toRest = Tweens::Move(_hand->Owner(), _hand->DefaultPosition, kSecondsToRest);
    co_await toRest.Completion();
    // The turn opens only after the hand is back at rest; presses before this are ignored.
    SetPlayerTurn(true);
    co_await NextFrame();
}

Routine PianoPartition::HandPlays(SequenceNote note)
{
    const Ref<PianoKey> key = _keys.at(static_cast<size_t>(note.note));
    Tween move = Tweens::Move(_hand->Owner(), key->Owner().Position(), _silenceInterval).SetEase(Ease::InOutQuad);
    co_await move.Completion();

    // The sound starts with the hand's downward motion, while the key's picture changes once that
    // motion is complete.
    SoundNote(note.note);
    move = Tweens::Scale(_hand->Owner(), HandScaleDown, _handPressInDuration).SetEase(_handPressInEase);
    co_await move.Completion();

    _onNoteStarted.Raise();
    key->PushKey();
    // With the default timings, a note of 2 beats holds for 1 second and takes about 1.3 in all:
    // 0.1 to travel, 0.1 to press and 0.1 to lift.
    co_await Seconds(_baseduration * static_cast<float>(note.duration));

    _onNoteFinished.Raise();
    key->ReleaseKey();
    DampNote();
    move = Tweens::Scale(_hand->Owner(), HandScaleUp, _handPressOutDuration).SetEase(_handPressOutEase);
    co_await move.Completion();
}

void PianoPartition::OnPlayerPlaysKey(Note note, PianoKey& key, int pointerId)
{
    if (!_isPlayerTurn || !IsNoteExpected())
        return;
    onPlayerPressesKey.Raise();
    // Wrong presses are recorded too, so the list is empty only when no accepted press is still
    // down.
    _pressesDown.push_back(pointerId);
    key.PushKey();
    if (!CheckPlayerNote(note)) {
        OnWrongKey(note);
        return;
    }
    onPlayerPressesCorrectKey.Raise();
    LogIf(_verbose, "Player has pressed correct key");
    SoundNote(note);
}

bool PianoPartition::CheckPlayerNote(Note note)
{
    // The range test comes first and guards the index. With C1, E1, G1 and index 1, E1 moves the
    // index to 2, while another note leaves it at 1.
    if (!IsNoteExpected() || note != _ladyNotes[_currentIndexInSequence].note)
        return false;
    _playerNotes.push_back(note);
    ++_currentIndexInSequence;
    return true;
}

void PianoPartition::OnWrongKey(Note note)
{
    // The log must come before SetPlayerTurn, which resets the index that names the expected note.
    LogIf(_verbose,
          "Player has pressed the wrong key. Key pressed was {0}, expected key was {1}. Tested player index was {2}",
          EnumName(note), EnumName(_ladyNotes[_currentIndexInSequence].note), _currentIndexInSequence);
    onPlayerPressesWrongKey.Raise();
    SoundNote(note);
    AudioManager::instance()->TriggerOneShotEvent(_negativeFeedbackSound);
    // Closing the turn here refuses further presses at once, without depending on when the hand's
    // routine takes its first step.
    SetPlayerTurn(false);
    StartHandsTurn();
}

void PianoPartition::OnPlayerReleasesKey(Note /*note*/, PianoKey& key, int pointerId)
{
    // An ignored press showed and sounded nothing, so its release must not silence or hide a key still held.
    if (std::erase(_pressesDown, pointerId) == 0 && _isPlayerTurn)
        return;
    LogIf(_verbose, "Player has released key");
    onPlayerReleasesKey.Raise();
    DampNote();
    key.ReleaseKey();
    // The turn is decided when the last key held comes up.
    if (_pressesDown.empty())
        CheckGameState();
}

void PianoPartition::CheckGameState()
{
    // This also covers the release after a wrong key: the index is back at 0, a note is expected,
    // and the replay continues undisturbed.
    if (IsNoteExpected())
        return;
    // With two snippets of 3 notes, the index is 3 after the first round, below the total of 6, so
    // the melody grows. At 6 the sequence is finished.
    if (_currentIndexInSequence < SequenceNoteCount()) {
        LogIf(_doLogEvents, "Player played snippets correctly, starting computer turn");
        onPlayerFinishesSnippet.Raise();
        IncrementComputerTurn();
        StartHandsTurn();
    } else if (_currentSequence < std::ssize(_partitionSequences) - 1) {
        StartNextSequence();
    } else {
        OnPlayerWins();
    }
}

void PianoPartition::IncrementComputerTurn()
{
    SetPlayerTurn(false);
    LogIf(_verbose, "setting next step sequence, increasing _currentStep and adding nodes range");
    ++_currentSnippet;
    // Once the whole melody has been added there is no further snippet, and AddNotesRange would
    // fail on its range check.
    if (std::ssize(_ladyNotes) < SequenceNoteCount())
        AddNotesRange();
}

void PianoPartition::StartNextSequence()
{
    LogIf(_doLogEvents, "Player has finished sequence");
    onPlayerFinishesSequence.Raise();
    _currentSnippet = 0;
    ++_currentSequence;
    // The old melody is cleared because AddNotesRange appends. It reads both indices, so they are
    // set before it.
    _ladyNotes.clear();
    AddNotesRange();
    StartHandsTurn();
}

void PianoPartition::OnPlayerWins()
{
    // The debug key and the last release can both lead here; the exchange lets only the first
    // raise the event and report completion.
    if (std::exchange(_isWon, true))
        return;
    // The debug key may win in the hand's turn, at the end of which the player would get another.
    StopAllRoutines();
    SetPlayerTurn(false);
    LogIf(_doLogEvents, "Player wins minigame");
    onPlayerWins.Raise();
    Vesk2::GameManager::instance()->SetMiniGameCompleted(Vesk2Scenes::Piano);
}

void PianoPartition::SoundNote(Note note)
{
    // _audioSource keeps one instance, so the previous note is stopped before its handle is
    // overwritten and can no longer be reached.
    DampNote();
    _audioSource = AudioManager::instance()->TriggerEvent(_noteSounds.at(static_cast<size_t>(note)));
}

void PianoPartition::SetShadow(Vec3 position)
{
    _shadow->Owner().SetActive(true);
    _shadow->Owner().SetPosition(position);
}
