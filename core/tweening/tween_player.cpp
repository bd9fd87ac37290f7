/*
 * Runs a set of tweens forward or in reverse and raises events about it. Derived classes build the
 * tweens, AddTweens collects them, and one of them then carries the completion callback. A reverse
 * play exchanges the descriptions before building, and `_reversal` records that this is still to
 * be undone.
 */
#include "core/tweening/tween_player.h"

#include "engine/scene/type.h"

using namespace engine;

namespace Brackenloft::Core {

void TweenPlayer::Describe(Type<TweenPlayer>& type)
{
    type.Field("objectToAnimate", &TweenPlayer::objectToAnimate)
        .Field("onPlayStart", &TweenPlayer::onPlayStart)
        .Field("onPlayComplete", &TweenPlayer::onPlayComplete)
        .Field("onReversePlayComplete", &TweenPlayer::onReversePlayComplete)
        .Operation("Play", &TweenPlayer::Play)
        .Operation("ReversePlay", &TweenPlayer::ReversePlay)
        .Operation("Stop", &TweenPlayer::Stop);
}

void TweenPlayer::Play()
{
    StopReversePlay();
    onPlayStart.Raise();
    _tweenObjects.clear();
    BuildTweens();

    const auto isShorter = [](const BuiltTween& a, const BuiltTween& b) { return a.duration < b.duration; };
    // Among equals the first wins: durations 1, 2 and 2 pick the second tween. Delays and loops do
    // not count.
    const auto longest = std::max_element(_tweenObjects.begin(), _tweenObjects.end(), isShorter);
    if (longest != _tweenObjects.end())
        longest->tween.OnComplete(*this, [this] { onPlayComplete.Raise(); });
}

void TweenPlayer::ReversePlay()
{
    StopReversePlay();
    SwapDirection();
    _tweenObjects.clear();
    BuildTweens();
    // With no tween there is no end that could undo the exchange, so it is undone here.
    if (_tweenObjects.empty()) {
        SwapDirection();
        return;
    }

    // A listener that plays forward again must find the descriptions the right way round already.
    _reversal = std::make_shared<bool>(true);
    // Completion and kill both call this, and the flag lets only the first of them swap. Each
    // reverse play has a flag of its own, so a late callback cannot undo a newer exchange.
    const auto restore = [this, isDue = _reversal] {
        if (std::exchange(*isDue, false))
            SwapDirection();
    };
    const Tween& first = _tweenObjects.front().tween;
    first.OnComplete(*this, restore).OnKill(*this, restore);
    first.OnComplete(*this, [this] { onReversePlayComplete.Raise(); });
}

void TweenPlayer::Stop()
{
    // The list is emptied before the first kill, so a callback that starts a new play fills a
    // fresh one.
    for (const BuiltTween& built : std::exchange(_tweenObjects, {}))
        built.tween.Kill();
}

void TweenPlayer::StopReversePlay()
{
    // Its tweens put the descriptions back as they are killed.
    if (_reversal && *_reversal)
        Stop();
}

void TweenPlayer::OnEnabled()
{
    if (_playsOnEnable && !_isActivatingTarget)
        Play();
}

SceneObject& TweenPlayer::ActivateTarget()
{
    if (!objectToAnimate)
        objectToAnimate = Owner();
    // Activating the player's own object must not start a second play inside this one.
    _isActivatingTarget = true;
    objectToAnimate->SetActive(true);
    _isActivatingTarget = false;
    return *objectToAnimate;
}

} // namespace Brackenloft::Core
