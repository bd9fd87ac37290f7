#pragma once

#include "core/foundation/scene_singleton.h"
#include "engine/audio/sound_instance.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tween.h"
#include "game/flow/vesk2_scenes.h"

namespace engine {
class Image;
}

namespace Vesk2 {

/// Changes scene behind the loading screen, and knows which scene each value of the scene list stands for.
class LevelLoadManager : public SceneSingleton<LevelLoadManager> {
public:
    static void Describe(engine::Type<LevelLoadManager>& type);

    // Both do nothing while a load runs.
    void LoadScene(Vesk2Scenes scene);
    void ReloadScene_UE();

    /// From the request until the new scene comes in, which may at once ask for the next.
    bool IsLoading() const { return _load && !_load->IsDone(); }
    /// Until the loading screen has faded out of the way of the scene that came in.
    bool IsCoveringScene() const;

    /// Not for `Max`.
    const engine::SceneReference& ReferenceTo(Vesk2Scenes scene) const { return _scenes.at(std::size_t(scene)); }

private:
    static constexpr std::size_t kSceneCount = engine::EnumEntries<Vesk2Scenes>().size() - 1;

    void OnUpdate() override;

    void StartLoading(const std::string& sceneName);
    engine::Routine LoadSceneRoutine(std::string sceneName);
    void StartSnapshot();
    void ShowLoadingScreen();
    void FadeOutLoadingScreen();

    engine::Ref<engine::SceneObject> _loadingScreen;
    engine::Ref<engine::Image> _progressBar;
    float _targetProgressBarFillamount = 0;
    float _progressBarLerpSpeed = 1;
    std::array<engine::SceneReference, kSceneCount> _scenes;
    float _fadeOutLoadingScreenTime = 0.3F;
    engine::Ease _fadeOutEase = engine::Ease::Linear;
    engine::Event<> _onLevelLoadedBeforeFadeOut;
    engine::Event<> _onLevelLoadedAfterFadeOut;

    std::shared_ptr<engine::SceneLoad> _load;
    engine::SoundInstance _snapshot;
    engine::Tween _fadeOut;
};

} // namespace Vesk2
