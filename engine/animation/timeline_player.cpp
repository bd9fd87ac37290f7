/*
 * Keeps a timeline's clock and play state. While it plays, Advance moves the clock, shows the new
 * time through the graph and then notifies the markers it passed. The graph is built when first
 * needed and dropped by Stop, so the next play starts with new behaviours.
 */
#include "engine/animation/timeline_player.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/timeline_graph.h"

namespace engine {

void TimelinePlayer::Describe(Type<TimelinePlayer>& type)
{
    type.Field("timeline", &TimelinePlayer::_timeline)
        .Field("wrapMode", &TimelinePlayer::_wrapMode)
        .Field("playOnAwake", &TimelinePlayer::_playsOnAwake)
        .Operation("Play", &TimelinePlayer::Play)
        .Operation("Pause", &TimelinePlayer::Pause)
        .Operation("Resume", &TimelinePlayer::Resume)
        .Operation("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::Play()
{
    // Playing is entered only with a timeline, here and in OnEnabled, and Advance relies on that
    // when it asks for the graph. Resume comes through here too, and so raises `played`.
    if (_timeline && std::exchange(_state, State::Playing) != State::Playing)
        played.Raise();
}

void TimelinePlayer::Pause()
{
    if (!IsPlaying())
        return;
    _state = State::Paused;
    paused.Raise();
}

void TimelinePlayer::Resume()
{
    if (_state == State::Paused)
        Play();
}

void TimelinePlayer::Stop()
{
    // Time and graph are reset even if already stopped, as Evaluate may have built a graph without
    // playing.
    _time = 0;
    _graph.reset();
    if (std::exchange(_state, State::Stopped) != State::Stopped)
        stopped.Raise();
}

void TimelinePlayer::Evaluate()
{
    if (_timeline)
        Graph()->Evaluate(_time);
}

double TimelinePlayer::Duration() const
{
    return _timeline ? _timeline->Duration() : 0;
}

void TimelinePlayer::OnEnabled()
{
    AnimationSystem::Get().Add(*this);
    if (_playsOnAwake && _timeline)
        _state = State::Playing;
}

void TimelinePlayer::Advance(float seconds)
{
    if (!IsPlaying())
        return;
    const double duration = Duration();
    const double from = _time;
    const bool reachesEnd = from + seconds >= duration;
    const bool wraps = reachesEnd && _wrapMode == WrapMode::Loop && duration > 0;
    // Looping over 4 seconds, a step of 1 from 3.5 lands on 0.5; the other modes stop at 4. A
    // duration of 0 never wraps, since fmod by 0 is not a number.
    const double to = _time = wraps ? std::fmod(from + seconds, duration) : std::min(from + seconds, duration);

    // Keeps the graph through a Stop during the evaluation, so that the markers below can still be
    // sent.
    const std::shared_ptr<TimelineGraph> graph = Graph();
    graph->Evaluate(to);
    // A marker on the very end counts, but only once for a timeline that is held there.
    if (from < duration)
        graph->NotifyMarkers(from, reachesEnd ? std::nextafter(duration, INFINITY) : to);
    // After a wrap, the markers from the start up to the new time were passed as well.
    if (wraps)
        graph->NotifyMarkers(0, to);
    // State and time are read again, because a clip or receiver may have paused, stopped or moved
    // the player meanwhile.
    if (_wrapMode == WrapMode::None && IsPlaying() && _time >= duration)
        Stop();
}

std::shared_ptr<TimelineGraph> TimelinePlayer::Graph()
{
    if (!_graph)
        _graph = std::make_shared<TimelineGraph>(_timeline, Owner());
    return _graph;
}

} // namespace engine
