#pragma once

#include "core/foundation/scene_singleton.h"

namespace Brackenloft::Core {

/// "Are you still there?", for an exhibition kiosk. Every press starts a countdown; when it runs out the question is
/// raised, and when a second one runs out too, the restart.
class RYSTManager : public SceneSingleton<RYSTManager> {
public:
    static void Describe(engine::Type<RYSTManager>& type);

    /// Switches the reset, not the component. The first countdown still waits for a press.
    void SetEnabled(bool value) { _enabled = value; }

    float RystAppearTime() const { return _rystAppearTime; }
    void SetRystAppearTime(float seconds) { _rystAppearTime = seconds; }
    float RystShowTimeBeforeReset() const { return _rystShowTimeBeforeReset; }
    void SetRystShowTimeBeforeReset(float seconds) { _rystShowTimeBeforeReset = seconds; }

    void ResetAreYouStillThereTimer();
    void AreYouStillThere() { _onAreYouStillThere.Raise(); }
    void RestartGame() { _onRestartGame.Raise(); }

private:
    static constexpr double kNotArmed = -1;

    void OnUpdate() override;
    bool IsCrossedInThisFrame(double deadline) const;

    float _rystAppearTime = 60;
    float _rystShowTimeBeforeReset = 12;
    double _rystAppearTimer = kNotArmed;
    double _rystResetTimer = kNotArmed;
    double _currentTime = 0;
    bool _enabled = false;
    engine::Event<> _onAreYouStillThere;
    engine::Event<> _onRestartGame;
};

} // namespace Brackenloft::Core
