#pragma once

#include "engine/scene/component.h"

namespace engine {

class Timeline;
class TimelineGraph;

/// What a timeline does at its end: stay there and go on playing, start again, or stop.
enum class WrapMode { Hold, Loop, None };

/// Plays a timeline. It moves on before the frame's updates, so that these see the time that is on screen.
class TimelinePlayer : public Component {
public:
    static void Describe(Type<TimelinePlayer>& type);

    /// From its present time.
    void Play();
    void Pause();
    /// Only one that is paused.
    void Resume();
    /// Its time becomes 0.
    void Stop();
    bool IsPlaying() const { return _state == State::Playing; }

    double Time() const { return _time; }
    /// Passes no marker, and shows nothing until the next evaluation.
    void SetTime(double seconds) { _time = seconds; }
    /// Shows the present time, whether or not it is playing.
    void Evaluate();

    /// 0 without a timeline.
    double Duration() const;
    WrapMode GetWrapMode() const { return _wrapMode; }
    /// It plays whenever it is enabled, without raising `played`.
    bool PlaysOnAwake() const { return _playsOnAwake; }

    Event<> played;
    Event<> paused;
    Event<> stopped;

protected:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    friend class AnimationSystem;

    enum class State { Stopped, Playing, Paused };

    void Advance(float seconds);
    std::shared_ptr<TimelineGraph> Graph();

    AssetRef<Timeline> _timeline;
    WrapMode _wrapMode = WrapMode::None;
    bool _playsOnAwake = true;

    State _state = State::Stopped;
    double _time = 0;
    /// Shared with a running evaluation, during which a clip or a receiver may stop the player.
    std::shared_ptr<TimelineGraph> _graph;
};

} // namespace engine
