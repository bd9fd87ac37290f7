/*
 * Listens to a timeline player while enabled and raises its notices again as events. The player's
 * played, paused and stopped notices arrive at the handlers, while a routine samples the time
 * every frame to detect wrapping. The two share `_lastTime`: the routine records it, and the stop
 * handler uses it to tell a completed run from one cut short.
 */
#include "core/timeline/director_notifications.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/scene/type.h"

using namespace engine;

namespace TimelineNotifications {

void DirectorNotifications::Describe(Type<DirectorNotifications>& type)
{
    type.Field("_director", &DirectorNotifications::_director)
        .Field("UEPlayed", &DirectorNotifications::UEPlayed)
        .Field("UEPaused", &DirectorNotifications::UEPaused)
        .Field("UEStopped", &DirectorNotifications::UEStopped)
        .Field("UECompleted", &DirectorNotifications::UECompleted)
        .Field("UEWrapped", &DirectorNotifications::UEWrapped);
}

Event<>& DirectorNotifications::Played()
{
    struct Shared {
        Event<> played;
    };
    // The struct is local to this function, so no other code can name the type that this event is
    // stored under.
    return PerRun<Shared>().played;
}

void DirectorNotifications::OnEnabled()
{
    if (!_director) {
        Log::Error("{}: has no timeline player to listen to", Path());
        SetEnabled(false);
        return;
    }
    _director->played.Add(*this, &DirectorNotifications::HandlePlayed);
    _director->paused.Add(*this, &DirectorNotifications::HandlePaused);
    _director->stopped.Add(*this, &DirectorNotifications::HandleStopped);
    StartWatching();
}

void DirectorNotifications::OnStarted()
{
    // Playback that begins by itself on awake is reported by a direct call, not through the
    // player's notice.
    if (_director && _director->PlaysOnAwake())
        HandlePlayed();
}

void DirectorNotifications::OnDisabled()
{
    // Stopped before the test for a player, so the watch ends even when the player is gone.
    _watchRoutine.Stop();
    if (!_director)
        return;
    _director->played.Remove(*this);
    _director->paused.Remove(*this);
    _director->stopped.Remove(*this);
}

// As in the other handlers, `StateChanged` comes first, then the specific event, then its `UE`
// counterpart.
void DirectorNotifications::HandlePlayed()
{
    StateChanged.Raise(DirectorPlayState::Playing);
    Played().Raise();
    UEPlayed.Raise();
    StartWatching();
}

void DirectorNotifications::HandlePaused()
{
    StateChanged.Raise(DirectorPlayState::Paused);
    Paused.Raise();
    UEPaused.Raise();
    RestartWatching();
}

void DirectorNotifications::HandleStopped()
{
    StateChanged.Raise(DirectorPlayState::Stopped);
    Stopped.Raise();
    UEStopped.Raise();
    // The last sample may lag by a frame, so one delta is allowed for. With a duration of 5, a
    // last time of 4.99 and a delta of 0.02, 5.01 counts as complete; a stop at 3 does not.
    if (_lastTime + Time::Delta() >= _director->Duration()) {
        // Reset before raising, so that a stop made by a listener cannot complete the same run
        // twice.
        _lastTime = kNotSeen;
        Completed.Raise();
        UECompleted.Raise();
    }
    RestartWatching();
}

void DirectorNotifications::StartWatching()
{
    if (!_watchRoutine.IsRunning() && IsActiveAndEnabled())
        _watchRoutine = StartRoutine(Watch());
}

/// Ends the watch, and begins another only if a listener has already set the timeline going again.
void DirectorNotifications::RestartWatching()
{
    // A paused time stands still, which a running watch would take for a wrap.
    _watchRoutine.Stop();
    if (_director->IsPlaying())
        StartWatching();
}

Routine DirectorNotifications::Watch()
{
    _lastTime = kNotSeen;
    // Until the time has left 0, two equal samples would look like a wrap.
    co_await Until([this] { return _director->Time() >= EPSILON; });
    while (true) {
        // A loop from 4.9 to 0.1 gives -4.8, and a hold at 5 gives 0; both are below the
        // threshold. A hold is reported once and ends the watch, or it would repeat every frame.
        if (_director->Time() - _lastTime < EPSILON) {
            Wrapped.Raise(_director->GetWrapMode());
            UEWrapped.Raise();
            if (_director->GetWrapMode() == WrapMode::Hold)
                co_return;
        }
        _lastTime = _director->Time();
        co_await NextFrame();
    }
}

} // namespace TimelineNotifications
