/*
 * Turns the time since a tween's start into progress and hands the same clock to a sequence's
 * members. Seek begins the tween once its delay is over, applies the value, moves the members, and
 * ends it after the last loop.
 */
#include "engine/tween/running_tween.h"

#include "engine/base/math.h"

namespace engine {
namespace {

/// Frame times are rounded; without this a tween of a whole number of frames could take one more.
constexpr double kRounding = 1e-5;

} // namespace

void RunningTween::Seek(double time)
{
    if (!target)
        Kill();
    const double played = time - delay;
    if (hasEnded || played < -kRounding)
        return;
    if (!std::exchange(hasBegun, true))
        Begin();

    const bool isOver = loops != kEndlessLoops && played + kRounding >= static_cast<double>(duration) * loops;
    if (motion.apply)
        motion.apply(ProgressAt(std::max(played, 0.0), isOver));
    for (const Member& member : members)
        if (!hasEnded)
            member.tween->Seek(isOver ? INFINITY : played - member.start);
    updated.Raise();
    if (isOver)
        End(true);
}

void RunningTween::Kill()
{
    End(false);
}

float RunningTween::TotalSeconds() const
{
    return delay + duration * static_cast<float>(loops);
}

void RunningTween::Begin()
{
    const float distance = motion.begin ? motion.begin() : 0;
    // Until now `duration` held the speed: a distance of 10 at speed 5 becomes 2 seconds.
    if (isSpeedBased)
        duration = duration > 0 ? distance / duration : 0;
}

float RunningTween::ProgressAt(double played, bool isOver) const
{
    const double loopsPlayed = duration > 0 ? played / duration : 0;
    // At the very end the floor would name a loop too many: 3 after three loops, where the last is
    // 2.
    const double loop = isOver ? loops - 1 : std::floor(loopsPlayed);
    const float t = isOver || duration <= 0 ? 1 : static_cast<float>(loopsPlayed - loop);
    const bool isComingBack = loopType == LoopType::Yoyo && std::fmod(loop, 2) != 0;
    return Eased(ease, isComingBack ? 1 - t : t) + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0);
}

void RunningTween::End(bool hasCompleted)
{
    // Set before the callbacks run, so a kill from inside one does nothing.
    if (std::exchange(hasEnded, true))
        return;
    for (const Member& member : members)
        member.tween->Kill();
    if (hasCompleted)
        completed.Raise();
    killed.Raise();
}

} // namespace engine
