/*
 * Starts tweens from authored settings: on a random schedule, when a component starts, or when an
 * event calls one of the described operations. The replayer drives an existing animation from a
 * routine, while the others build a new tween at each call. AnimateFloat alone keeps the handle of
 * its tween and can therefore restart it; the rest start theirs and let go. Completion and
 * progress reach authored bindings through the events that the callbacks raise.
 */
#include "game/world/behaviours/scene_tweens.h"

#include "core/foundation/bl_random.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;
using namespace Brackenloft::Core;

void RandomIntervalTweenReplay::Describe(Type<RandomIntervalTweenReplay>& type)
{
    type.Field("_minMaxInterval", &RandomIntervalTweenReplay::_minMaxInterval)
        .Field("_overwriteEndValue2", &RandomIntervalTweenReplay::_overwriteEndValue2)
        .Field("_toMin", &RandomIntervalTweenReplay::_toMin)
        .Field("_toMax", &RandomIntervalTweenReplay::_toMax)
        .Field("_delayBetweenAnimationsMinMax", &RandomIntervalTweenReplay::_delayBetweenAnimationsMinMax);
}

Routine RandomIntervalTweenReplay::KeepReplaying()
{
    // The loop has no exit of its own: OnDisabled stops the routine, and OnEnabled starts a new
    // one, which plays at once without waiting first.
    while (true) {
        _animation->SetDuration(BLRandom::RangeMinMax(_minMaxInterval));
        // Without the overwrite, the animation keeps its authored goal and only its length and
        // pause vary. Both values are set before Play so that they count for the run about to
        // start.
        if (_overwriteEndValue2)
            _animation->SetEndValue(BLRandom::RangeMinMax(_toMin, _toMax));
        _animation->Play();
        // The wait begins as soon as the animation does, so its whole playing time is added to the
        // pause. A duration of 2 seconds with 3 loops plays for 6; with a random pause of 1.5 the
        // next run starts after 7.5.
        const float playing = _animation->Duration() * static_cast<float>(_animation->Loops());
        co_await Seconds(BLRandom::RangeMinMax(_delayBetweenAnimationsMinMax) + playing);
    }
}

void AnimateFloat::Describe(Type<AnimateFloat>& type)
{
    type.Field("_from", &AnimateFloat::_from)
        .Field("_to", &AnimateFloat::_to)
        .Field("_duration", &AnimateFloat::_duration)
        .Field("_loops", &AnimateFloat::_loops)
        .Field("_loopType", &AnimateFloat::_loopType)
        .Field("_ease", &AnimateFloat::_ease)
        .Field("_animateOnStart", &AnimateFloat::_animateOnStart)
        .Field("_onUpdate", &AnimateFloat::_onUpdate)
        .Field("_onComplete", &AnimateFloat::_onComplete)
        .Operation("StartAnimation_UE", &AnimateFloat::StartAnimation_UE)
        .Operation("StartOrRestart", &AnimateFloat::StartOrRestart);
}

void AnimateFloat::OnStarted()
{
    if (_animateOnStart)
        StartAnimation_UE();
}

void AnimateFloat::StartAnimation_UE()
{
    // The callbacks reach the events through `this`, so the component has to exist for as long as
    // they can run. The handle is stored for StartOrRestart and replaces that of any earlier run.
    _tween = Tweens::Value(*this, _from, _to, _duration, [this](float value) { _onUpdate.Raise(value); })
                 .SetEase(_ease)
                 .SetLoops(_loops, _loopType)
                 .OnComplete(*this, [this] { _onComplete.Raise(); });
}

void AnimateFloat::StartOrRestart()
{
    // Killing comes first, because the next call overwrites the handle and the old run could no
    // longer be reached through it.
    _tween.Kill();
    StartAnimation_UE();
}

void FollowPathTween::Describe(Type<FollowPathTween>& type)
{
    type.Field("_spline", &FollowPathTween::_spline)
        .Field("_playOnStart", &FollowPathTween::_playOnStart)
        .Field("_target", &FollowPathTween::_target)
        .Field("_delay", &FollowPathTween::_delay)
        .Field("_pathType", &FollowPathTween::_pathType)
        .Field("_duration", &FollowPathTween::_duration)
        .Field("_pathMode", &FollowPathTween::_pathMode)
        .Field("_onFollowPathComplete", &FollowPathTween::_onFollowPathComplete)
        .Field("_pathEase", &FollowPathTween::_pathEase)
        .Operation("FollowPath_UE", &FollowPathTween::FollowPath_UE);
}

void FollowPathTween::OnStarted()
{
    if (_playOnStart)
        FollowPath_UE();
}

void FollowPathTween::FollowPath_UE()
{
    // The waypoints are asked for in world space at the call, before the delay has passed. No
    // handle is kept, so this component cannot stop or restart the movement.
    Tweens::Path(*_target, {.waypoints = _spline->WorldWaypoints(), .type = _pathType, .mode = _pathMode}, _duration)
        .SetEase(_pathEase)
        .SetDelay(_delay)
        .OnComplete(*this, [this] { _onFollowPathComplete.Raise(); });
}

void ViewportAnchorAnimData::Describe(Type<ViewportAnchorAnimData>& type)
{
    type.Field("anchor", &ViewportAnchorAnimData::anchor).Field("pivot", &ViewportAnchorAnimData::pivot);
}

void ViewportAnchorAnimator::Describe(Type<ViewportAnchorAnimator>& type)
{
    type.Field("_anchorToViewport", &ViewportAnchorAnimator::_anchorToViewport)
        .Field("_viewportAnchorAnimDatas", &ViewportAnchorAnimator::_viewportAnchorAnimDatas)
        .Field("_animationData", &ViewportAnchorAnimator::_animationData)
        .Operation("AnimateToIndex", &ViewportAnchorAnimator::AnimateToIndex)
        .Operation("UE_Pos1", &ViewportAnchorAnimator::UE_Pos1)
        .Operation("UE_Pos2", &ViewportAnchorAnimator::UE_Pos2);
}

void ViewportAnchorAnimator::AnimateToIndex(int index)
{
    // With two places in the list, -1 and 2 both end here. UE_Pos1 and UE_Pos2 rely on this check
    // when fewer places are authored. std::ssize is signed, which keeps the comparison with an int
    // free of surprises.
    if (index < 0 || index >= std::ssize(_viewportAnchorAnimDatas))
        return;
    AnchorToViewport& pinned = *_anchorToViewport;
    // Binds a getter and a setter to the pinned component's address, so the tween can call them
    // after this method has returned without touching its locals.
    const auto glide = [&](auto get, auto set, Vec2 goal) {
        Tweens::To(pinned, std::bind_front(get, &pinned), std::bind_front(set, &pinned), goal, _animationData.duration)
            .SetEase(_animationData.easeType);
    };
    const ViewportAnchorAnimData& place = _viewportAnchorAnimDatas[static_cast<size_t>(index)];
    // Anchor and pivot run as two separate tweens with the same duration and ease, which keeps
    // them in step.
    glide(&AnchorToViewport::Anchor, &AnchorToViewport::SetAnchor, place.anchor);
    glide(&AnchorToViewport::Pivot, &AnchorToViewport::SetPivot, place.pivot);
}

void SetSpriteColorHelper::Describe(Type<SetSpriteColorHelper>& type)
{
    type.Field("_tweenData", &SetSpriteColorHelper::_tweenData)
        .Operation("SetShadow", &SetSpriteColorHelper::SetShadow);
}

void SetSpriteColorHelper::SetShadow(float level)
{
    // The factor scales all four channels, alpha included: a level of 0.25 leads to 0.75 in each.
    // The level is not clamped here, so callers should stay between 0 and 1.
    Tweens::Tint(*GetComponent<SpriteRenderer>(), kWhite * (1 - level), _tweenData.duration)
        .SetEase(_tweenData.easeType);
}
