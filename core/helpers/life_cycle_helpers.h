#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Brackenloft::Core {

/// Destroys its object: now, later, or after shrinking it away.
class DestroyHelper : public engine::Component {
public:
    static void Describe(engine::Type<DestroyHelper>& type);

    void DestroyNow();
    void DestroyDelayed();
    void ScaleDownAndDestroy();

private:
    float _dieAfterSeconds = 0;
    bool _scaleDownOnDie = false;
    float _objectDestroyAnimationDuration = 0.3F;
    engine::Ease _objectDestroyEase = engine::Ease::InBack;
};

/// Raises its event every time it is enabled.
class EnabledEvent : public engine::Component {
public:
    static void Describe(engine::Type<EnabledEvent>& type);

protected:
    void OnEnabled() override { _event.Raise(); }

private:
    engine::Event<> _event;
};

/// Raises its event once, when it is created.
class CreatedEventHelper : public engine::Component {
public:
    static void Describe(engine::Type<CreatedEventHelper>& type);

protected:
    void OnCreated() override { _onCreated.Raise(); }

private:
    engine::Event<> _onCreated;
};

/// Once started, raises its event at once and then again and again after random pauses.
class RaiseEventAtRandomInterval : public engine::Component {
public:
    static void Describe(engine::Type<RaiseEventAtRandomInterval>& type);

    void StartEventRoutine();
    void RaiseEvent() { _event.Raise(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _routine.Stop(); }

private:
    engine::Routine KeepRaising();

    engine::Event<> _event;
    bool _startOnCreated = false;
    bool _continueWhenEnabled = false;
    engine::Vec2 _intervalMinMax{0};
    bool wasPlayingWhenDisabled = false;
    engine::RoutineHandle _routine;
};

namespace QuitApplication {
void Quit();
} // namespace QuitApplication

/// Lets a button quit the game.
class QuitApplicationHelper : public engine::Component {
public:
    static void Describe(engine::Type<QuitApplicationHelper>& type);

    static void Quit();
};

} // namespace Brackenloft::Core
