/*
 * Keeps one story object per run, which advances the running cutscenes in each update and answers
 * for the game state. Cutscenes enter the list through `Run` and leave it once they stop running
 * or the scene unloads.
 */
#include "engine/story/story.h"

#include "engine/base/per_run.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/story/cutscene.h"

namespace engine {

Story& Story::Get()
{
    auto& story = PerRun<Ref<Story>>();
    if (!story) {
        SceneObject& object = World::Get().CreateObject("Story");
        World::Get().KeepAcrossScenes(object);
        story = object.AddComponent<Story>();
    }
    return *story;
}

GameState Story::State()
{
    // Looks the object up directly, so that asking for the state does not create it.
    const auto& story = PerRun<Ref<Story>>();
    if (!story)
        return GameState::Normal;
    const auto isBlocking = [](const Ref<Cutscene>& cutscene) { return cutscene && cutscene->IsBlockingPlay(); };
    const bool isBlocked = std::any_of(story->_cutscenes.begin(), story->_cutscenes.end(), isBlocking);
    // A state that was set wins: paused during a blocking cutscene is still `Paused`.
    return isBlocked && story->_state == GameState::Normal ? GameState::Cutscene : story->_state;
}

void Story::OnCreated()
{
    SceneLoader::Get().sceneUnloading.Add(*this, &Story::EndScene);
}

void Story::OnUpdate()
{
    if (_state == GameState::Paused)
        return;
    // By index, because a step may start another cutscene.
    for (size_t i = 0; i < _cutscenes.size(); ++i)
        if (const Ref<Cutscene> cutscene = _cutscenes[i])
            cutscene->Advance();
    // Swept after the loop, since erasing inside it would shift the indices.
    std::erase_if(_cutscenes, [](const Ref<Cutscene>& cutscene) { return !cutscene || !cutscene->IsRunning(); });
}

void Story::Run(Cutscene& cutscene)
{
    // Listed twice, a cutscene would advance twice per update.
    if (std::find(_cutscenes.begin(), _cutscenes.end(), Ref(cutscene)) == _cutscenes.end())
        _cutscenes.emplace_back(cutscene);
}

void Story::EndScene()
{
    _state = GameState::Normal;
    // The list is emptied first, so nothing that a stop sets off can disturb this walk.
    for (const Ref<Cutscene>& cutscene : std::exchange(_cutscenes, {}))
        if (cutscene)
            cutscene->Stop();
}

} // namespace engine
