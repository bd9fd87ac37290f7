/*
 * Runs a sitting of stitching puzzles. OnCreated picks the difficulty and finds the buttons, and
 * InitializeNewPuzzle then creates a puzzle from its template, listens to it, styles it and resets
 * it. A win leads through OnPlayerPassesLevel to OnNext, which replaces the puzzle with the next
 * or, after the last, plays the outro and unloads the minigame. _currentNiveau and
 * _currentLevelIndex say which puzzle is meant, so they must be right before InitializeNewPuzzle
 * is called.
 */
#include "minigames/stitching/one_stroke_puzzle_manager.h"

#include "engine/audio/audio.h"
#include "game/audio/sound_ids.h"
#include "game/flow/game_manager.h"
#include "minigames/minigame_input.h"

using namespace engine;
using Vesk2::GameManager;

namespace {

Ref<Button> FindButton(std::string_view name)
{
    // The scene must hold an object of this name, since the result is used straight away.
    return World::Get().FindObject(name)->GetComponent<Button>();
}

/// A sound that fails must not keep the puzzle from going on.
void PlaySound(const Object& player, SoundId sound)
{
    Guarded(player, [sound] { Audio::Get().PlayOneShot(sound); });
}

} // namespace

void OneStrokeNiveau::Describe(Type<OneStrokeNiveau>& type)
{
    type.Field("levels", &OneStrokeNiveau::levels);
}

void OneStrokePuzzleManager::Describe(Type<OneStrokePuzzleManager>& type)
{
    using Self = OneStrokePuzzleManager;
    // The keys are plain strings: renaming a member leaves its key as it was, and changing a key
    // parts it from the data that uses it.
    type.Field("_niveaus", &Self::_niveaus)
        .Field("_overridePuzzleGraphics", &Self::_overridePuzzleGraphics)
        .Field("_openLinesTexture", &Self::_openLinesTexture)
        .Field("_openLinesTextureMask", &Self::_openLinesTextureMask)
        .Field("_openLinesWidth", &Self::_openLinesWidth)
        .Field("_openLinesTextureFrequency", &Self::_openLinesTextureFrequency)
        .Field("_patchedLinesTexture", &Self::_patchedLinesTexture)
        .Field("_patchedLinesWidth", &Self::_patchedLinesWidth)
        .Field("_patchedLinesTextureFrequency", &Self::_patchedLinesTextureFrequency)
        .Field("_openHoleTexture", &Self::_openHoleTexture)
        .Field("_patchedHoleTexture", &Self::_patchedHoleTexture)
        .Field("_holeMaskTexture", &Self::_holeMaskTexture)
        .Field("_holesUniformScale", &Self::_holesUniformScale)
        .Field("_fixHolesDecor", &Self::_fixHolesDecor)
        .Field("_puzzleLineMask", &Self::_puzzleLineMask)
        .Field("_puzzleLine", &Self::_puzzleLine)
        .Field("_currentNiveau", &Self::_currentNiveau)
        .Field("_currentLevelIndex", &Self::_currentLevelIndex)
        .Operation("HideNextButton", &Self::HideNextButton)
        .Operation("HideUndoButton", &Self::HideUndoButton)
        .Operation("ShowNextButton", &Self::ShowNextButton);
}

void OneStrokePuzzleManager::OnValidate()
{
    // The range check comes first because LevelCount looks the niveau up with at(), which throws
    // when out of range. With four levels, an index of 9 becomes 3.
    if (!World::Get().IsPlaying() && _currentNiveau >= 0 && _currentNiveau < std::ssize(_niveaus))
        _currentLevelIndex = Clamp(_currentLevelIndex, 0, LevelCount() - 1);
}

void OneStrokePuzzleManager::OnCreated()
{
    // It is -1 when no tear has set it.
    _currentNiveau = std::max(GameManager::instance()->CurrentOspNiveau(), 0);
    // OnEnabled subscribes to these buttons, so they have to be found by then.
    _resetButton = FindButton("Reset Button");
    _undoButton = FindButton("Undo Button");
    _nextButton = FindButton("Next Button");
    StartRoutine(InitializeFirstPuzzle_Routine());
}

void OneStrokePuzzleManager::OnEnabled()
{
    _resetButton->onClick.Add(*this, &OneStrokePuzzleManager::OnReset);
    _undoButton->onClick.Add(*this, &OneStrokePuzzleManager::OnUndo);
    _nextButton->onClick.Add(*this, &OneStrokePuzzleManager::OnNext);
}

void OneStrokePuzzleManager::OnDisabled()
{
    // A button reference that is empty by now is passed over.
    for (const Ref<Button>& button : {_resetButton, _undoButton, _nextButton})
        if (button)
            button->onClick.Remove(*this);
}

void OneStrokePuzzleManager::OnStarted()
{
    HideNextButton();
    HideUndoButton();
    StartRoutine(_fixHolesDecor->PlayIntroAnimation());
}

Routine OneStrokePuzzleManager::InitializeFirstPuzzle_Routine()
{
    InitializeNewPuzzle();
    co_await NextFrame();
}

void OneStrokePuzzleManager::InitializeNewPuzzle()
{
    // This check must precede LevelCount, which would throw on a niveau past the end. With three
    // niveaus, 3 becomes 0, and the game manager is told so that it holds the same number.
    if (_currentNiveau >= std::ssize(_niveaus)) {
        Log::Error("[OneStrokePuzzleManager] OUT OF NIVEAUS. SHOULD MAKE MORE!! Cycling");
        GameManager::instance()->SetCurrentOspNiveau(0);
        _currentNiveau = 0;
    }
    if (_currentLevelIndex >= LevelCount()) {
        Log::Error("[OneStrokePuzzleManager] Hmm this shouldn't happen. Investigate!");
        _currentLevelIndex = 0;
    }

    const ObjectTemplate& level = *_niveaus.at(_currentNiveau).levels.at(_currentLevelIndex);
    _currentPuzzle = level.Instantiate()->GetComponent<OneStrokePuzzle>();
    // Handlers and graphics are in place before Reset, so whatever it raises or draws already
    // finds them.
    _currentPuzzle->onCheckpointValid.Add(*this, &OneStrokePuzzleManager::OnCheckpointValid);
    _currentPuzzle->onPlayerWins.Add(*this, &OneStrokePuzzleManager::OnPlayerPassesLevel);
    if (_overridePuzzleGraphics)
        OverridePuzzleGraphics();
    _currentPuzzle->Reset();
}

void OneStrokePuzzleManager::OverridePuzzleGraphics()
{
    _currentPuzzle->SetOpenLinesStyle(_openLinesTexture, _openLinesWidth, _openLinesTextureFrequency,
                                      _openLinesTextureMask);
    _currentPuzzle->SetPatchedLinesStyle(_patchedLinesTexture, _patchedLinesWidth, _patchedLinesTextureFrequency);
    _currentPuzzle->SetNodesStyle(_openHoleTexture, _patchedHoleTexture, _holesUniformScale, _holeMaskTexture);
}

void OneStrokePuzzleManager::DestroyCurrentPuzzle()
{
    // A win gets here from inside the puzzle's own onPlayerWins, by way of OnPlayerPassesLevel and
    // OnNext, so the puzzle's code may still be running below this call.
    _currentPuzzle->onCheckpointValid.Remove(*this);
    _currentPuzzle->onPlayerWins.Remove(*this);
    // The whole object made from the template goes, not just its puzzle component.
    _currentPuzzle->Owner().Destroy();
}

void OneStrokePuzzleManager::OnCheckpointValid(Node& checkpoint)
{
    Log::Info("Player has reached checkpoint {}", checkpoint.Owner().Name());
    PlaySound(*this, SoundEventIds::UI_Stitching_UI_Stitching_Node);
    checkpoint.PatchHole();
}

void OneStrokePuzzleManager::OnPlayerPassesLevel()
{
    PlaySound(*this, SoundEventIds::UI_UI_Quest_Fulfill);
    Log::Info("player passes level!");
    // A win moves on by itself, without waiting for the Next button.
    OnNext();
}

void OneStrokePuzzleManager::OnNext()
{
    HideNextButton();
    // With three levels, indices 0 and 1 move on and 2 ends the game.
    if (_currentLevelIndex < LevelCount() - 1) {
        ++_currentLevelIndex;
        // The old puzzle goes first because InitializeNewPuzzle overwrites _currentPuzzle, the
        // reference needed to unsubscribe and destroy it.
        DestroyCurrentPuzzle();
        InitializeNewPuzzle();
    } else {
        // The last puzzle is left standing during the outro, so the button that would reset it is
        // hidden.
        _resetButton->Owner().SetActive(false);
        StartRoutine(CompleteGame());
    }
}

void OneStrokePuzzleManager::OnReset()
{
    Log::Info("reset!");
    _currentPuzzle->Reset();
}

void OneStrokePuzzleManager::OnUndo()
{
    // The undo comes first, as the token is then placed at whichever node it has made current.
    _currentPuzzle->Undo();
    // Left on the reopened hole, the token could not enter it again, and its thread would still seem to sew the seam.
    _currentPuzzle->PlaceTokenAtCurrentNode();
}

Routine OneStrokePuzzleManager::CompleteGame()
{
    // Unloading waits until the outro has played to its end.
    co_await _fixHolesDecor->PlayOutroAnimation_Routine();
    GameManager::instance()->UnloadMiniGame();
}

void OneStrokePuzzleManager::HandleDebugInput()
{
    // This skips the fulfilment sound and log line of a real win, but takes the same way onward.
    if (WasDebugWinPressed())
        OnNext();
}
