/*
 * Keeps a clip and a timeline at one time, animationTime, and lets a subclass move its object as
 * that time advances. TimeUpdate moves the time on, while UpdateAnimation only wraps and samples
 * it, so a controller can set the time first and then call it.
 */
#include "game/world/time_controlled.h"

#include "engine/base/time.h"
#include "engine/scene/type.h"

using namespace engine;

void TimeControlled::Describe(Type<TimeControlled>& type)
{
    type.Field("Velocity", &TimeControlled::Velocity)
        .Field("CurrentAnimation", &TimeControlled::CurrentAnimation)
        .Field("_director", &TimeControlled::_director)
        .Field("animationTime", &TimeControlled::animationTime)
        .Field("_loopAnimation", &TimeControlled::_loopAnimation);
}

void TimeControlled::TimeUpdate()
{
    if (CurrentAnimation) {
        animationTime += Time::Delta();
        if (animationTime > CurrentAnimation->Length())
            animationTime -= CurrentAnimation->Length();
    }
    // Without a director nothing is sampled here, so a clip on its own appears at the next
    // UpdateAnimation.
    if (_director) {
        ShowTimeline();
        if (CurrentAnimation)
            ShowClip();
    }
}

void TimeControlled::UpdateAnimation()
{
    if (CurrentAnimation) {
        LoopWithin(CurrentAnimation->Length());
        ShowClip();
    }
    if (_director)
        ShowTimeline();
}

void TimeControlled::LoopWithin(double length)
{
    // With a length of 2, time 5 becomes 1, while exactly 2 stays at the end. The length test
    // keeps fmod from a zero divisor, which would give NaN.
    if (_loopAnimation && length > 0 && animationTime > length)
        animationTime = static_cast<float>(std::fmod(animationTime, length));
}

void TimeControlled::ShowClip()
{
    if (!_pose)
        _pose.emplace(Owner());
    _pose->Sample(CurrentAnimation, animationTime);
}

void TimeControlled::ShowTimeline()
{
    LoopWithin(_director->Duration());
    _director->SetTime(animationTime);
    _director->Evaluate();
}

void TimeMover::Describe(Type<TimeMover>& type)
{
    type.Base<TimeControlled>().Field("_speed", &TimeMover::_speed);
}

void TimeMover::TimeUpdate()
{
    Owner().SetPosition(Owner().Position() + kRight * _speed * Time::Delta());
    TimeControlled::TimeUpdate();
}
