#pragma once

#include "core/cameras/anchor_to_viewport.h"
#include "core/tweening/tweener_animation_data.h"
#include "engine/camera/smooth_path.h"
#include "engine/tween/tween_animation.h"

/// Plays its object's tween animation again and again, each time with another length, goal and pause.
class RandomIntervalTweenReplay : public engine::Component {
public:
    static void Describe(engine::Type<RandomIntervalTweenReplay>& type);

protected:
    void OnCreated() override { _animation = GetComponent<engine::TweenAnimation>(); }
    void OnEnabled() override { StartRoutine(KeepReplaying()); }
    void OnDisabled() override { StopAllRoutines(); }

private:
    engine::Routine KeepReplaying();

    /// The range of the animation's duration.
    engine::Vec2 _minMaxInterval{0};
    engine::Ref<engine::TweenAnimation> _animation;
    bool _overwriteEndValue2 = true;
    engine::Vec3 _toMin{0};
    engine::Vec3 _toMax{0};
    engine::Vec2 _delayBetweenAnimationsMinMax{0};
};

/// Feeds a tweened number to authored bindings.
class AnimateFloat : public engine::Component {
public:
    static void Describe(engine::Type<AnimateFloat>& type);

    /// One that is already running keeps running.
    void StartAnimation_UE();
    void StartOrRestart();

protected:
    void OnStarted() override;

private:
    float _from = 0;
    float _to = 0;
    float _duration = 0;
    int _loops = 0;
    engine::LoopType _loopType = engine::LoopType::Restart;
    engine::Ease _ease = engine::Ease::Linear;
    bool _animateOnStart = false;
    engine::Event<float> _onUpdate;
    engine::Event<> _onComplete;
    engine::Tween _tween;
};

/// Moves an object along an authored track.
class FollowPathTween : public engine::Component {
public:
    static void Describe(engine::Type<FollowPathTween>& type);

    void FollowPath_UE();

protected:
    void OnStarted() override;

private:
    engine::Ref<engine::SmoothPath> _spline;
    bool _playOnStart = false;
    engine::Ref<engine::SceneObject> _target;
    float _delay = 0;
    engine::PathType _pathType = engine::PathType::CatmullRom;
    float _duration = 1;
    engine::PathMode _pathMode = engine::PathMode::Sidescroller2D;
    engine::Event<> _onFollowPathComplete;
    engine::Ease _pathEase = engine::Ease::Unset;
};

/// One place on the screen, in shares of it and of the object.
struct ViewportAnchorAnimData {
    static void Describe(engine::Type<ViewportAnchorAnimData>& type);

    engine::Vec2 anchor{0};
    engine::Vec2 pivot{0};
};

/// Glides an object that is pinned to the screen from one place on it to another.
class ViewportAnchorAnimator : public engine::Component {
public:
    static void Describe(engine::Type<ViewportAnchorAnimator>& type);

    /// Does nothing for a place that is not in the list.
    void AnimateToIndex(int index);
    void UE_Pos1() { AnimateToIndex(0); }
    void UE_Pos2() { AnimateToIndex(1); }

private:
    engine::Ref<AnchorToViewport> _anchorToViewport;
    std::vector<ViewportAnchorAnimData> _viewportAnchorAnimDatas;
    Brackenloft::Core::TweenerAnimationData _animationData;
};

/// Fades its object's sprite into shadow and out of it.
class SetSpriteColorHelper : public engine::Component {
public:
    static void Describe(engine::Type<SetSpriteColorHelper>& type);

    /// From 0, as drawn, to 1, black and transparent.
    void SetShadow(float level);

private:
    Brackenloft::Core::TweenerAnimationData _tweenData;
};
