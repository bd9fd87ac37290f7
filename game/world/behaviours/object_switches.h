#pragma once

#include "engine/scene/scene_object.h"

/// Shows and hides an object in turn.
class ToggleSceneObjectActive : public engine::Component {
public:
    static void Describe(engine::Type<ToggleSceneObjectActive>& type);

    void ToggleSceneObject() { _sceneObject->SetActive(!_sceneObject->IsActiveSelf()); }

private:
    engine::Ref<engine::SceneObject> _sceneObject;
};

/// Shows now one, now the other of two objects.
class SwitchSceneObjectActive : public engine::Component {
public:
    static void Describe(engine::Type<SwitchSceneObjectActive>& type);

    void SwitchSceneObject();

private:
    engine::Ref<engine::SceneObject> _sceneObject1;
    engine::Ref<engine::SceneObject> _sceneObject2;
};

/// Turns an object off and on again, so that whatever it does when it appears starts afresh.
class ReActivateSceneObject : public engine::Component {
public:
    static void Describe(engine::Type<ReActivateSceneObject>& type);

    void ReActivate();

private:
    engine::Ref<engine::SceneObject> _sceneObject;
};

/// Keeps one object active exactly while another is.
class ActiveConstraint : public engine::Component {
public:
    static void Describe(engine::Type<ActiveConstraint>& type);

protected:
    void OnUpdate() override { _target->SetActive(_source->IsActiveSelf()); }

private:
    engine::Ref<engine::SceneObject> _source;
    engine::Ref<engine::SceneObject> _target;
};

/// Hides its object a while after each time it is shown; never, for a time of 0.
class AutoHide : public engine::Component {
public:
    static void Describe(engine::Type<AutoHide>& type);

protected:
    void OnEnabled() override { _timer = _timeBeforeHide; }
    void OnUpdate() override;

private:
    float _timeBeforeHide = 0;
    float _timer = 0;
};

/// Spares its object the players who have switched distressing sounds off.
class SensitiveContentVisibility : public engine::Component {
protected:
    void OnCreated() override;
};

/// A marker, which does nothing itself.
class Notebook : public engine::Component {};
