/*
 * Keeps a tear either open or mended. Load has to run before OnStarted, which applies the state: a
 * mended hole goes straight through FixHole, while an open one hides its objects and takes a
 * button. Contact then opens that button, and pressing it loads the puzzle with this hole as its
 * argument.
 */
#include "game/world/level/hole.h"

#include "engine/storage/save_store.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_ids.h"
#include "game/flow/game_manager.h"

using namespace engine;
using namespace Vesk2;

void Hole::Describe(Type<Hole>& type)
{
    type.Field("_isFixed", &Hole::_isFixed)
        .Field("OnHoleFixed", &Hole::OnHoleFixed)
        .Field("_objectsHiddenByHole", &Hole::_objectsHiddenByHole)
        .Field("_OSPNiveau", &Hole::_ospNiveau)
        .Field("guid2", &Hole::guid2)
        .Operation("ShowHole", &Hole::ShowHole)
        .Operation("FixHole", &Hole::FixHole)
        .Operation("ShowObjectsHiddenByHole", &Hole::ShowObjectsHiddenByHole);
}

Hole::Hole() : _button(*this, SoundEventIds::UI_UI_HoleButton_Appear) {}

// Each call raises OnHoleFixed, also when OnStarted applies a saved mend, so listeners must cope
// with hearing it again in a later session.
void Hole::FixHole(bool playSound)
{
    _isFixed = true;
    ShowObjectsHiddenByHole(true);
    // Once the tear is gone, no exit will come to take the button away.
    if (_button.IsOpen())
        _button.Withdraw();
    Owner().SetActive(false);
    OnHoleFixed.Raise();
    if (playSound)
        AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::UI_UI_Hole_Fix);
}

void Hole::ShowObjectsHiddenByHole(bool show)
{
    for (const Ref<SceneObject>& object : _objectsHiddenByHole)
        if (object)
            object->SetActive(show);
}

void Hole::SetUpFixHoleButton()
{
    _button.Open([this] {
        // The button is hidden before the puzzle is asked for, so it does not stay up over it.
        ShowButton(false);
        GameManager::instance()->LoadSpecificOneStrokePuzzle(*this, _ospNiveau);
    });
}

void Hole::Save()
{
    SaveStore::Get().Save(guid2, _isFixed);
}

void Hole::Load()
{
    _isFixed = SaveStore::Get().Load(guid2, _isFixed);
}

void Hole::OnCreated()
{
    Owner().SetLayer(kIgnoreRaycastLayer);
}

void Hole::OnStarted()
{
    if (_isFixed) {
        // Silent, because the mend was made earlier and is only being applied again.
        FixHole(false);
        return;
    }
    ShowObjectsHiddenByHole(false);
    _button.Take(PlayerOverheadButtonType::FixHole);
}
