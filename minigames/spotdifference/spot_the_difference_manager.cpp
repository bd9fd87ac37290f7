/*
 * Runs the spot-the-difference game from click to win. On creation it collects the differences and
 * hooks their hotspots, so that a click arrives as an index into that list. A new find sets the
 * flag on the difference, draws its circles and refreshes the counter. The number left is counted
 * from those flags each time, and the game completes when it reaches zero or the debug win is
 * pressed.
 */
#include "minigames/spotdifference/spot_the_difference_manager.h"

#include "core/foundation/list_extensions.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_ids.h"
#include "game/flow/game_manager.h"
#include "game/quests/hotspot.h"
#include "minigames/minigame_input.h"

using namespace engine;

void SpotTheDifferenceManager::Describe(Type<SpotTheDifferenceManager>& type)
{
    using Self = SpotTheDifferenceManager;
    type.Field("_differenceFoundMarkerTemplate", &Self::_differenceFoundMarkerTemplate)
        .Field("_differenceCounter", &Self::_differenceCounter)
        .Operation("ResetMiniGame", &Self::ResetMiniGame);
}

void SpotTheDifferenceManager::OnCreated()
{
    // Differences that are inactive at this moment are left out, so they neither count nor block
    // the win.
    _differences = World::Get().FindComponents<SpotTheDifference_Difference>(Search::ActiveOnly);
    for (int i = 0; i < std::ssize(_differences); ++i)
        _differences[i]->Owner().ForEachComponentInChildren<Hotspot>(Search::ActiveOnly, [this, i](Hotspot& hotspot) {
            // The index is captured by value and stays valid because the list is not changed after
            // this method.
            hotspot.AddPointerClickEvent(*this, [this, i] { OnDifferenceSpotted(i); });
        });
    UpdateDifferenceCounter();
}

void SpotTheDifferenceManager::OnUpdate()
{
    if (WasDebugWinPressed())
        CompleteGame();
}

void SpotTheDifferenceManager::OnDifferenceSpotted(int index)
{
    SpotTheDifference_Difference& difference = *_differences.at(index);
    // Several hotspots can belong to one difference, so a click on a second one must not draw the
    // circles again.
    if (difference.Found())
        return;
    difference.SetFound(true);
    difference.Owner().ForEachComponentInChildren<SpotTheDifferenceMarker>(
        Search::ActiveOnly, [this](const Marker& marker) { AnimatedDrawCircle(marker.Position()); });
    // The flag has to be set before this, as the count comes from the flags: with 5 differences
    // and the second just found, it shows 3.
    UpdateDifferenceCounter();
    AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::UI_UI_Hole_Fix);
    if (CheckIfAllDifferenceFound())
        CompleteGame();
}

void SpotTheDifferenceManager::AnimatedDrawCircle(Vec3 childPosition)
{
    const auto place = [childPosition](SceneObject& circle) { circle.SetPosition(childPosition); };
    // The circles are kept so that a reset can destroy them.
    _circles.push_back(_differenceFoundMarkerTemplate->Instantiate(nullptr, place));
}

int SpotTheDifferenceManager::DifferencesLeft() const
{
    const auto isLeft = [](const Ref<SpotTheDifference_Difference>& difference) { return !difference->Found(); };
    return static_cast<int>(std::count_if(_differences.begin(), _differences.end(), isLeft));
}

void SpotTheDifferenceManager::UpdateDifferenceCounter()
{
    _differenceCounter->SetText(std::to_string(DifferencesLeft()));
}

void SpotTheDifferenceManager::CompleteGame()
{
    // The debug key still works while the return scene loads, and in the frame of the last find.
    if (std::exchange(_isComplete, true))
        return;
    Vesk2::GameManager::instance()->SetMiniGameCompleted(Vesk2Scenes::SpotTheDifference);
    AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::UI_UI_Quest_Fulfill);
}

void SpotTheDifferenceManager::ResetMiniGame()
{
    Brackenloft::Core::ListExtensions::DestroySceneObjectsAndClear(_circles);
    for (const Ref<SpotTheDifference_Difference>& difference : _differences)
        difference->SetFound(false);
}
