#pragma once

#include "engine/scene/scene_object.h"

/// Keeps its object, a pupil, off the middle of its eye toward what the eye watches.
class Pupil : public engine::Component {
public:
    static void Describe(engine::Type<Pupil>& type);

    engine::Ref<engine::SceneObject> CenterEye;
    engine::Ref<engine::SceneObject> Target;

protected:
    void OnUpdate() override;

private:
    /// The share of the way to the target.
    float factor = 0.25F;
    /// The furthest that it strays, in world units.
    float limit = 0.08F;
};

/// Flips its object's sprite to face a target, or to turn its back on it.
class SpriteLookAtTarget1D : public engine::Component {
public:
    static void Describe(engine::Type<SpriteLookAtTarget1D>& type);

    engine::Ref<engine::SceneObject> Target() const { return _target; }
    void SetTarget(engine::Ref<engine::SceneObject> target) { _target = target; }

    bool LookAway = false;

protected:
    void OnUpdate() override;

private:
    engine::Ref<engine::SceneObject> _target;
    /// The drawing faces right when it is not flipped.
    bool _defaultLookRight = false;
};

/// Turns all the active onlookers below it toward one thing, or away from it.
class TavrelCrowdControl : public engine::Component {
public:
    static void Describe(engine::Type<TavrelCrowdControl>& type);

    void SetTargetLookAt(engine::Ref<engine::SceneObject> target) { DirectCrowd(target, false); }
    void SetTargetLookAway(engine::Ref<engine::SceneObject> target) { DirectCrowd(target, true); }

private:
    void DirectCrowd(engine::Ref<engine::SceneObject> target, bool lookAway);

    engine::Ref<engine::SceneObject> _targetForCrowd;
    bool _lookAway = false;
};

/// Makes its object's sprite look now left, now right.
class RandomFlipSpriteX : public engine::Component {
public:
    static void Describe(engine::Type<RandomFlipSpriteX>& type);

protected:
    void OnEnabled() override { StartRoutine(KeepFlipping()); }
    void OnDisabled() override { StopAllRoutines(); }

private:
    engine::Routine KeepFlipping();

    engine::Vec2 _minMaxDurationBetweenFlips{0};
};
