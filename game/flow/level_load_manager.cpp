/*
 * Changes the active scene behind a loading screen. A request starts a routine that begins the
 * load, shows the screen, follows the progress frame by frame and starts the fade-out when the
 * scene is in. Meanwhile OnUpdate moves the bar towards the target the routine sets. The state of
 * _load decides whether a request counts: it is dropped while a load runs, but accepted again
 * during the fade.
 */
#include "game/flow/level_load_manager.h"

#include "core/ui/display_objects.h"
#include "engine/audio/audio.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/audio/sound_ids.h"

using namespace engine;
using Brackenloft::Core::SceneObjectExtensions::SetActiveCheckCanvasDisplay;

namespace Vesk2 {

void LevelLoadManager::Describe(Type<LevelLoadManager>& type)
{
    type.Base<SceneSingleton>()
        .Field("_loadingScreen", &LevelLoadManager::_loadingScreen)
        .Field("_progressBar", &LevelLoadManager::_progressBar)
        .Field("_progressBarLerpSpeed", &LevelLoadManager::_progressBarLerpSpeed)
        .Field("_fadeOutLoadingScreenTime", &LevelLoadManager::_fadeOutLoadingScreenTime)
        .Field("_fadeOutEase", &LevelLoadManager::_fadeOutEase)
        .Field("_onLevelLoadedBeforeFadeOut", &LevelLoadManager::_onLevelLoadedBeforeFadeOut)
        .Field("_onLevelLoadedAfterFadeOut", &LevelLoadManager::_onLevelLoadedAfterFadeOut)
        .Operation("ReloadScene_UE", &LevelLoadManager::ReloadScene_UE);
    // Leaves out the last entry and gives each other scene a field named after its enumerator. The
    // value serves as the array index, so the scenes must be numbered from 0 without gaps, or at()
    // throws.
    for (const EnumEntry scene : EnumEntries<Vesk2Scenes>().first(kSceneCount)) {
        const auto read = [scene](LevelLoadManager& self, const DataNode& node, const ReadContext& context) {
            ReadValue(self._scenes.at(scene.value), node, context);
        };
        type.CustomField(std::string(scene.name), read);
    }
}

void LevelLoadManager::LoadScene(Vesk2Scenes scene)
{
    StartLoading(Vesk2ScenesExtensions::Name(scene));
}

void LevelLoadManager::ReloadScene_UE()
{
    StartLoading(World::Get().ActiveSceneName());
}

bool LevelLoadManager::IsCoveringScene() const
{
    const Ref<Canvas> canvas = _loadingScreen->GetComponent<Canvas>();
    // The fade ends by disabling the canvas and leaves the object active, so with a canvas the
    // object's own state would not tell.
    return IsLoading() || (canvas ? canvas->IsShowing() : _loadingScreen->IsActiveInHierarchy());
}

void LevelLoadManager::OnUpdate()
{
    // At a speed of 1 and a frame of 0.02 seconds the bar moves by 0.02 at most, so a quick load
    // can finish before the bar is full.
    if (_progressBar)
        _progressBar->SetFillAmount(MoveTowards(_progressBar->FillAmount(), _targetProgressBarFillamount,
                                                _progressBarLerpSpeed * Time::Delta()));
}

void LevelLoadManager::StartLoading(const std::string& sceneName)
{
    if (IsLoading())
        return;
    // When a scene asks for the next as it comes in, the routine that brought it must not uncover it.
    StopAllRoutines();
    StartRoutine(LoadSceneRoutine(sceneName));
}

Routine LevelLoadManager::LoadSceneRoutine(std::string sceneName)
{
    _progressBar->SetFillAmount(0);
    _load = SceneLoader::Get().LoadAsync(sceneName);
    Guarded(*this, [this] { StartSnapshot(); });
    ShowLoadingScreen();

    while (true) {
        // Scaled so that the bar's target is full at kReady. If that were 0.9, a progress of 0.45
        // would give 0.5, and anything above 0.9 is clamped to 1.
        _targetProgressBarFillamount = Clamp01(_load->Progress() / SceneLoad::kReady);
        if (_load->IsDone())
            break;
        co_await NextFrame();
    }

    _onLevelLoadedBeforeFadeOut.Raise();
    FadeOutLoadingScreen();
    _snapshot.Stop(StopMode::AllowFadeOut);
    _onLevelLoadedAfterFadeOut.Raise();
}

void LevelLoadManager::StartSnapshot()
{
    // A routine that was stopped early may not have reached its own Stop, so the snapshot it
    // started is ended here before the new one replaces it.
    _snapshot.Stop(StopMode::AllowFadeOut);
    _snapshot = Audio::Get().StartInstance(SoundSnapshotIds::LoadingScreen);
}

void LevelLoadManager::ShowLoadingScreen()
{
    // When a load begins during the fade, the old tween would go on dimming the screen and then
    // disable the canvas over the new load.
    if (_fadeOut.IsActive()) {
        _fadeOut.Kill();
        _loadingScreen->GetComponent<CanvasGroup>()->SetAlpha(1);
    }
    SetActiveCheckCanvasDisplay(*_loadingScreen, true);
}

void LevelLoadManager::FadeOutLoadingScreen()
{
    const Ref<Canvas> canvas = _loadingScreen->GetComponent<Canvas>();
    // Without a canvas there is no fade, and the screen goes at once.
    if (!canvas) {
        SetActiveCheckCanvasDisplay(*_loadingScreen, false);
        return;
    }
    CanvasGroup& group = *_loadingScreen->GetComponent<CanvasGroup>();
    group.SetAlpha(1);
    _fadeOut = Tweens::Value(group, 1.0F, 0.0F, _fadeOutLoadingScreenTime, [&group](float to) { group.SetAlpha(to); })
                   .SetEase(_fadeOutEase)
                   .OnComplete(*canvas, [canvas] { canvas->SetEnabled(false); });
}

} // namespace Vesk2
