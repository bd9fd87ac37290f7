/*
 * Keeps one visibility flag and brings the door's scale and its passage's trigger in line with it.
 * Appearing, disappearing and loading each set the flag first and then go through ApplyState,
 * which reads nothing else to choose the target. The trigger switches at once, even while the
 * scale is still moving.
 */
#include "game/world/level/outro_door.h"

#include "engine/storage/save_store.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_ids.h"

using namespace engine;

void OutroDoor::Describe(Type<OutroDoor>& type)
{
    type.Field("_screenTransitionTrigger", &OutroDoor::_screenTransitionTrigger)
        .Field("_duration", &OutroDoor::_duration)
        .Field("_isVisible", &OutroDoor::_isVisible)
        .Field("guid3", &OutroDoor::guid3)
        .Operation("Appear", &OutroDoor::Appear)
        .Operation("Disappear", &OutroDoor::Disappear);
}

void OutroDoor::Appear(bool animate)
{
    _isVisible = true;
    ApplyState(animate);
}

void OutroDoor::Disappear(bool animate)
{
    // The old value is kept so that the lock is heard only when a visible door closes, not on a
    // repeated call.
    const bool wasVisible = std::exchange(_isVisible, false);
    ApplyState(animate);
    if (wasVisible)
        AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::Animations_Outro_AN_Door_Lock);
}

void OutroDoor::Save()
{
    SaveStore::Get().Save(guid3, _isVisible);
}

void OutroDoor::Load()
{
    _isVisible = SaveStore::Get().Load(guid3, _isVisible);
    ApplyState(false);
}

void OutroDoor::ApplyState(bool animate)
{
    _screenTransitionTrigger->Owner().SetActive(_isVisible);
    const Vec3 scale(_isVisible ? 1 : 0);
    // A tween still running would go on changing the scale toward its old target.
    _scaling.Kill();
    if (animate)
        _scaling = Tweens::Scale(Owner(), scale, _duration).SetEase(_isVisible ? Ease::OutBack : Ease::InBack);
    else
        Owner().SetLocalScale(scale);
}
