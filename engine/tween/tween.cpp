/*
 * Passes operations on a handle to the running tween behind it, and builds sequences as tweens
 * that have members instead of a motion. Handles hold weak pointers while the Tweens service owns
 * the tween, so setters on one that is gone quietly do nothing and can still be chained.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tweens.h"

namespace engine {

template <class Change>
const Tween& Tween::Edit(Change change) const
{
    if (const auto tween = _tween.lock())
        change(*tween);
    return *this;
}

const Tween& Tween::SetEase(Ease ease) const
{
    return Edit([=](RunningTween& tween) { tween.ease = ease; });
}

const Tween& Tween::SetDelay(float seconds) const
{
    return Edit([=](RunningTween& tween) { tween.delay = seconds; });
}

const Tween& Tween::SetLoops(int count, LoopType type) const
{
    return Edit([=](RunningTween& tween) {
        // Any negative count means endless, and 0 plays once.
        tween.loops = count < 0 ? kEndlessLoops : std::max(count, 1);
        tween.loopType = type;
    });
}

const Tween& Tween::SetSpeedBased(bool speedBased) const
{
    return Edit([=](RunningTween& tween) { tween.isSpeedBased = speedBased; });
}

const Tween& Tween::OnUpdate(const Object& owner, std::function<void()> callback) const
{
    // Capturing by reference is fine here, as Edit runs the change before it returns.
    return Edit([&](RunningTween& tween) { tween.updated.Add(owner, std::move(callback)); });
}

const Tween& Tween::OnComplete(const Object& owner, std::function<void()> callback) const
{
    return Edit([&](RunningTween& tween) { tween.completed.Add(owner, std::move(callback)); });
}

const Tween& Tween::OnKill(const Object& owner, std::function<void()> callback) const
{
    return Edit([&](RunningTween& tween) { tween.killed.Add(owner, std::move(callback)); });
}

bool Tween::IsActive() const
{
    const auto tween = _tween.lock();
    return tween && !tween->hasEnded;
}

void Tween::Kill() const
{
    Edit([](RunningTween& tween) { tween.Kill(); });
}

Wait Tween::Completion() const
{
    return Until([tween = *this] { return !tween.IsActive(); });
}

TweenSequence::TweenSequence(const Object& owner) : Tween(Tweens::Start(owner, 0, {})) {}

const TweenSequence& TweenSequence::Append(const Tween& tween) const
{
    // An interval of zero moves the start for new members to the current end without adding time.
    return AppendInterval(0).Join(tween);
}

const TweenSequence& TweenSequence::Join(const Tween& tween) const
{
    const auto sequence = _tween.lock();
    const auto member = tween._tween.lock();
    if (sequence && member) {
        // Stops Tweens::Update from advancing the member as well, which would move it on two
        // clocks.
        member->isInSequence = true;
        sequence->members.push_back({sequence->lastAppendedStart, member});
        // The member's length is read now, so later changes to it are not counted. Appending 2
        // seconds, joining 3 and appending 1 gives starts 0, 0, 3 and a duration of 4.
        sequence->duration = std::max(sequence->duration, sequence->lastAppendedStart + member->TotalSeconds());
    }
    return *this;
}

const TweenSequence& TweenSequence::AppendInterval(float seconds) const
{
    Edit([=](RunningTween& sequence) {
        sequence.lastAppendedStart = sequence.duration;
        sequence.duration += seconds;
    });
    return *this;
}

} // namespace engine
