#pragma once

#include "engine/animation/timeline_player.h"

#include <limits>

namespace TimelineNotifications {

enum class DirectorPlayState { UnPlayed, Playing, Paused, Stopped };

/// Turns a timeline player's three notices into richer events, among them completion and wrapping.
class DirectorNotifications : public engine::Component {
public:
    static void Describe(engine::Type<DirectorNotifications>& type);

    /// Shared by all notifiers.
    static engine::Event<>& Played();

    engine::Event<> Paused;
    engine::Event<> Stopped;
    /// After `Stopped`, when the stop came at the end.
    engine::Event<> Completed;
    engine::Event<DirectorPlayState> StateChanged;
    /// The time has jumped back, or is being held at the end.
    engine::Event<engine::WrapMode> Wrapped;

    engine::Event<> UEPlayed;
    engine::Event<> UEPaused;
    engine::Event<> UEStopped;
    engine::Event<> UECompleted;
    engine::Event<> UEWrapped;

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    /// The smallest step of time that counts as progress.
    static constexpr double EPSILON = 1e-05;
    static constexpr double kNotSeen = std::numeric_limits<double>::lowest();

    void HandlePlayed();
    void HandlePaused();
    void HandleStopped();
    void StartWatching();
    void RestartWatching();
    engine::Routine Watch();

    engine::Ref<engine::TimelinePlayer> _director;
    engine::RoutineHandle _watchRoutine;
    double _lastTime = kNotSeen;
};

} // namespace TimelineNotifications
