/*
 * Small components that destroy their object, raise events at points of its life, or quit the
 * application. Every path through DestroyHelper ends in DestroyNow. RaiseEventAtRandomInterval
 * keeps its loop in _routine, which disabling stops and enabling may start afresh.
 */
#include "core/helpers/life_cycle_helpers.h"

#include "core/foundation/bl_random.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/window/application.h"

using namespace engine;

namespace Brackenloft::Core {

void DestroyHelper::Describe(Type<DestroyHelper>& type)
{
    type.Field("_dieAfterSeconds", &DestroyHelper::_dieAfterSeconds)
        .Field("_scaleDownOnDie", &DestroyHelper::_scaleDownOnDie)
        .Field("_objectDestroyAnimationDuration", &DestroyHelper::_objectDestroyAnimationDuration)
        .Field("_objectDestroyEase", &DestroyHelper::_objectDestroyEase)
        .Operation("DestroyNow", &DestroyHelper::DestroyNow)
        .Operation("DestroyDelayed", &DestroyHelper::DestroyDelayed)
        .Operation("ScaleDownAndDestroy", &DestroyHelper::ScaleDownAndDestroy);
}

void DestroyHelper::DestroyNow()
{
    Owner().Destroy();
}

void DestroyHelper::DestroyDelayed()
{
    // _scaleDownOnDie is read when the delay ends, so a change made while waiting still counts.
    Tweens::Delay(*this, _dieAfterSeconds, [this] {
        if (_scaleDownOnDie)
            ScaleDownAndDestroy();
        else
            DestroyNow();
    });
}

// The object exists until the tween completes. With the default InBack ease it swells a little
// before it shrinks.
void DestroyHelper::ScaleDownAndDestroy()
{
    Tweens::Scale(Owner(), Vec3(0), _objectDestroyAnimationDuration)
        .SetEase(_objectDestroyEase)
        .OnComplete(*this, [this] { DestroyNow(); });
}

void EnabledEvent::Describe(Type<EnabledEvent>& type)
{
    type.Field("_event", &EnabledEvent::_event);
}

void CreatedEventHelper::Describe(Type<CreatedEventHelper>& type)
{
    type.Field("OnCreated", &CreatedEventHelper::_onCreated);
}

void RaiseEventAtRandomInterval::Describe(Type<RaiseEventAtRandomInterval>& type)
{
    type.Field("_event", &RaiseEventAtRandomInterval::_event)
        .Field("_startOnCreated", &RaiseEventAtRandomInterval::_startOnCreated)
        .Field("_continueWhenEnabled", &RaiseEventAtRandomInterval::_continueWhenEnabled)
        .Field("_intervalMinMax", &RaiseEventAtRandomInterval::_intervalMinMax)
        .Operation("StartEventRoutine", &RaiseEventAtRandomInterval::StartEventRoutine)
        .Operation("RaiseEvent", &RaiseEventAtRandomInterval::RaiseEvent);
}

void RaiseEventAtRandomInterval::OnCreated()
{
    if (_startOnCreated)
        StartEventRoutine();
}

// The flag is set by the first StartEventRoutine and not cleared in this class, so enabling does
// nothing before that first start. A restart raises the event at once instead of finishing the
// interrupted pause.
void RaiseEventAtRandomInterval::OnEnabled()
{
    if (_continueWhenEnabled && wasPlayingWhenDisabled)
        StartEventRoutine();
}

void RaiseEventAtRandomInterval::StartEventRoutine()
{
    // Stopping the previous loop first keeps a second call from raising events in two loops at
    // once.
    _routine.Stop();
    wasPlayingWhenDisabled = true;
    _routine = StartRoutine(KeepRaising());
}

Routine RaiseEventAtRandomInterval::KeepRaising()
{
    while (true) {
        RaiseEvent();
        // The pause is drawn anew each round, so a changed interval takes effect from the next
        // pause.
        co_await Seconds(BLRandom::RangeMinMax(_intervalMinMax));
    }
}

void QuitApplication::Quit()
{
    Application::Quit();
}

void QuitApplicationHelper::Describe(Type<QuitApplicationHelper>& type)
{
    type.Operation("Quit", &QuitApplicationHelper::Quit);
}

void QuitApplicationHelper::Quit()
{
    // Writes the message twice, so it also shows in a log that leaves out Info.
    for (const Log::Level level : {Log::Level::Info, Log::Level::Warning})
        Log::Write(level, "Quiting Application!");
    QuitApplication::Quit();
}

} // namespace Brackenloft::Core
