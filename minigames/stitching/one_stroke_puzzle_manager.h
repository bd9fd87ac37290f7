/*
 * Declares the manager that steps through the puzzles of a difficulty, and the list type that
 * holds them. The manager owns the choice of puzzle and, if told to, its look; the puzzle reports
 * back through events and asks the manager for its line shaders.
 */
#pragma once

#include "core/foundation/scene_singleton.h"
#include "engine/scene/object_template.h"
#include "engine/ui/button.h"
#include "minigames/stitching/fix_holes_decor.h"
#include "minigames/stitching/one_stroke_puzzle.h"

/// The puzzles of one difficulty, in the order in which they are played.
struct OneStrokeNiveau {
    static void Describe(engine::Type<OneStrokeNiveau>& type);

    // _currentLevelIndex counts into this list, so reordering it changes the order of play.
    std::vector<engine::AssetRef<engine::ObjectTemplate>> levels;
};

/// Plays the puzzles of the tear's difficulty one after another, and then goes back to the level.
class OneStrokePuzzleManager : public SceneSingleton<OneStrokePuzzleManager> {
public:
    static void Describe(engine::Type<OneStrokePuzzleManager>& type);

    // DrawOpenSeams reads both shaders through instance() whenever it rebuilds the lines.
    const engine::AssetRef<engine::Shader>& PuzzleLineMask() const { return _puzzleLineMask; }
    const engine::AssetRef<engine::Shader>& PuzzleLine() const { return _puzzleLine; }

    void OnReset();
    void OnUndo();
    void OnNext();
    void OnCheckpointValid(Node& checkpoint);
    void OnPlayerPassesLevel();

    void InitializeNewPuzzle();
    void DestroyCurrentPuzzle();
    void OverridePuzzleGraphics();
    // The three button helpers need the references that OnCreated looks up.
    void HideNextButton() { _nextButton->Owner().SetActive(false); }
    void HideUndoButton() { _undoButton->Owner().SetActive(false); }
    void ShowNextButton() { _nextButton->Owner().SetActive(true); }
    void HandleDebugInput();

    engine::Routine InitializeFirstPuzzle_Routine();
    engine::Routine CompleteGame();

    void OnValidate() override;

protected:
    /// Unlike other singletons it does not register: `instance()` finds it when a puzzle first asks.
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnUpdate() override { HandleDebugInput(); }
    void OnDisabled() override;

private:
    // Throws when _currentNiveau is out of range, so callers bring it into range first.
    int LevelCount() const { return static_cast<int>(_niveaus.at(_currentNiveau).levels.size()); }

    std::vector<OneStrokeNiveau> _niveaus;

    // When false, a puzzle keeps the look of its own template and the textures, widths and scale
    // below go unused.
    bool _overridePuzzleGraphics = true;
    engine::AssetRef<engine::Texture> _openLinesTexture;
    engine::AssetRef<engine::Texture> _openLinesTextureMask;
    float _openLinesWidth = 0.5F;
    float _openLinesTextureFrequency = 0.3F;
    engine::AssetRef<engine::Texture> _patchedLinesTexture;
    float _patchedLinesWidth = 0.3F;
    float _patchedLinesTextureFrequency = 0.3F;
    engine::AssetRef<engine::Sprite> _openHoleTexture;
    engine::AssetRef<engine::Sprite> _patchedHoleTexture;
    engine::AssetRef<engine::Sprite> _holeMaskTexture;
    float _holesUniformScale = 1;
    engine::Ref<FixHolesDecor> _fixHolesDecor;
    engine::AssetRef<engine::Shader> _puzzleLineMask;
    engine::AssetRef<engine::Shader> _puzzleLine;

    // OnCreated replaces the authored value with the game manager's, where a negative number
    // counts as 0.
    int _currentNiveau = 0;
    // The authored value is where play begins; OnNext counts up from it.
    int _currentLevelIndex = 0;
    // Replaced on each change of level, so a reference kept elsewhere would go stale.
    engine::Ref<OneStrokePuzzle> _currentPuzzle;
    engine::Ref<engine::Button> _resetButton;
    engine::Ref<engine::Button> _undoButton;
    engine::Ref<engine::Button> _nextButton;
};
