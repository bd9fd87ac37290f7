/*
 * Small components that switch objects on and off: on request, in step with another object, after
 * a time, or once on creation according to the player's settings.
 */
#include "game/world/behaviours/object_switches.h"

#include "engine/base/time.h"
#include "game/frontend/global_game_settings.h"

using namespace engine;

void ToggleSceneObjectActive::Describe(Type<ToggleSceneObjectActive>& type)
{
    type.Field("_sceneObject", &ToggleSceneObjectActive::_sceneObject)
        .Operation("ToggleSceneObject", &ToggleSceneObjectActive::ToggleSceneObject);
}

void SwitchSceneObjectActive::Describe(Type<SwitchSceneObjectActive>& type)
{
    type.Field("_sceneObject1", &SwitchSceneObjectActive::_sceneObject1)
        .Field("_sceneObject2", &SwitchSceneObjectActive::_sceneObject2)
        .Operation("SwitchSceneObject", &SwitchSceneObjectActive::SwitchSceneObject);
}

// Only the first object's state decides, so exactly one is active afterwards, provided they are
// two different objects. If both were active the second stays; if neither was, the first appears.
void SwitchSceneObjectActive::SwitchSceneObject()
{
    const bool showsFirst = _sceneObject1->IsActiveSelf();
    (showsFirst ? _sceneObject1 : _sceneObject2)->SetActive(false);
    (showsFirst ? _sceneObject2 : _sceneObject1)->SetActive(true);
}

void ReActivateSceneObject::Describe(Type<ReActivateSceneObject>& type)
{
    type.Field("_sceneObject", &ReActivateSceneObject::_sceneObject)
        .Operation("ReActivate", &ReActivateSceneObject::ReActivate);
}

// An object that was off ends up on as well.
void ReActivateSceneObject::ReActivate()
{
    if (!_sceneObject)
        return;
    _sceneObject->SetActive(false);
    _sceneObject->SetActive(true);
}

void ActiveConstraint::Describe(Type<ActiveConstraint>& type)
{
    type.Field("_source", &ActiveConstraint::_source).Field("_target", &ActiveConstraint::_target);
}

void AutoHide::Describe(Type<AutoHide>& type)
{
    type.Field("_timeBeforeHide", &AutoHide::_timeBeforeHide);
}

void AutoHide::OnUpdate()
{
    // Covers both a time of 0 and a countdown that has already run out.
    if (_timer <= 0)
        return;
    // MoveTowards stops exactly at 0 and does not overshoot, so the comparison below is reliable:
    // 0.01 left and a frame of 0.016 give 0.
    _timer = MoveTowards(_timer, 0, Time::Delta());
    if (_timer == 0)
        Owner().SetActive(false);
}

// The setting is read once, on creation; changing it later neither hides nor shows this object
// here.
void SensitiveContentVisibility::OnCreated()
{
    if (!GlobalGameSettings::Instance().EnableTriggeringSounds)
        Owner().SetActive(false);
}
