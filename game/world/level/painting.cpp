/*
 * Reacts to the avatar entering and leaving a painting by playing the entry cutscene and raising
 * events, chosen by whether the painting was visited before. That one flag is also what is saved
 * and loaded, so a loaded visit counts like one made in play.
 */
#include "game/world/level/painting.h"

#include "engine/scene/type.h"
#include "engine/storage/save_store.h"

using namespace engine;

void Painting::Describe(Type<Painting>& type)
{
    type.Field("Visited", &Painting::Visited)
        .Field("_entryCutscene", &Painting::_entryCutscene)
        .Field("_playOnceEntry", &Painting::_playOnceEntry)
        .Field("_exitCutscene", &Painting::_exitCutscene)
        .Field("OnEnterScreenFirstTimeEvent", &Painting::OnEnterScreenFirstTimeEvent)
        .Field("OnEnterScreenEvent", &Painting::OnEnterScreenEvent)
        .Field("OnExitScreenFirstTimeEvent", &Painting::OnExitScreenFirstTimeEvent)
        .Field("OnExitScreenEvent", &Painting::OnExitScreenEvent)
        .Field("sceneIndex", &Painting::sceneIndex)
        .Field("guid", &Painting::guid);
}

void Painting::OnEnterScreen()
{
    // An entry cutscene that is not marked as play-once runs on each entry.
    if (_entryCutscene && !(Visited && _playOnceEntry))
        _entryCutscene->Play();
    (Visited ? OnEnterScreenEvent : OnEnterScreenFirstTimeEvent).Raise();
    // Set last, because the cutscene test and the choice of event need the value from before this
    // entry.
    Visited = true;
}

void Painting::OnExitScreen() const
{
    (Visited ? OnExitScreenEvent : OnExitScreenFirstTimeEvent).Raise();
}

void Painting::Save()
{
    SaveStore::Get().Save(guid, Visited);
}

void Painting::Load()
{
    Visited = SaveStore::Get().Load(guid, Visited);
}
