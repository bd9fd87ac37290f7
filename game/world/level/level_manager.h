#pragma once

#include "core/foundation/scene_singleton.h"
#include "engine/camera/camera_blend.h"
#include "game/audio/level_sound_data.h"
#include "game/input/vesk_input_action_map.h"
#include "game/world/level/painting.h"

class HiddenObjectType;
struct QuestGiverData;

namespace Vesk2 {

/// Runs a level: knows its paintings and the one that the avatar is in, and starts its sound.
class LevelManager : public SceneSingleton<LevelManager> {
public:
    static void Describe(engine::Type<LevelManager>& type);

    /// Empty until it is known.
    engine::Ref<Painting> ActivePainting() const { return _activePainting; }
    /// The same where there may be no level manager, which `instance` would make.
    static engine::Ref<Painting> FindActivePainting()
    {
        return InstanceIsNull() ? nullptr : instance()->_activePainting;
    }
    /// The parent of the quest panels and hint icons.
    engine::Ref<engine::SceneObject> QuestsContainer() const { return _questsContainer; }

    // Each takes a painting's root, from its frame's trigger.
    void OnEnterScreen_UE(engine::SceneObject& screen);
    void OnExitScreen_EU(engine::SceneObject& screen);

    /// False without an active painting.
    bool FoundAllHOsInActivePainting(const engine::AssetRef<HiddenObjectType>& kind) const;
    static bool FoundAllHOsInPainting(const engine::AssetRef<HiddenObjectType>& kind, const Painting& painting);
    /// Replaces the records by one for each giver of the scene.
    static void GatherQuestData(std::vector<QuestGiverData>& records);
    /// A bad record is logged and costs no more than its own giver's progress.
    static void RestoreQuests(const std::vector<QuestGiverData>& records);

    /// Clicks the first overhead button that shows.
    static void DoPlayerOverheadActionIfPresent();

    void DebugTransitionToNextScreen_UE() { DebugTransitionToScreen(_currentPaintingDebugIndex + 1); }
    void DebugTransitionToPreviousScreen_UE() { DebugTransitionToScreen(_currentPaintingDebugIndex - 1); }

protected:
    void OnCreated() override;
    void OnEnabled() override { _executeOverheadAction->Enable(); }
    void OnStarted() override;
    void OnUpdate() override;
    void OnDisabled() override { _executeOverheadAction->Disable(); }

private:
    engine::Routine StartLevelAudio();
    int IndexOfActivePainting() const;
    static void SwitchOffHiddenObjects();
    void RefreshHints() const;
    void ReadDebugKeys();
    void DebugAdvanceQuests() const;
    void DebugTransitionToScreen(int index);

    std::vector<engine::Ref<Painting>> _paintingScreens;
    engine::Ref<Painting> _activePainting;
    int _currentPaintingDebugIndex = -1;
    engine::Ref<engine::SceneObject> _questsContainer;
    engine::AssetRef<LevelSoundData> levelSoundData;
    float _autoTransitionTime = 0.5F;
    engine::BlendStyle _autoTransitionBlendStyle = engine::BlendStyle::EaseOut;
    VeskInputActionMap _actions;
    engine::Ref<engine::InputAction> _executeOverheadAction;
};

} // namespace Vesk2
