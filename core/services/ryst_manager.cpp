#include "core/services/ryst_manager.h"

#include "engine/base/time.h"
#include "engine/input/polling.h"

using namespace engine;

namespace Brackenloft::Core {

void RYSTManager::Describe(Type<RYSTManager>& type)
{
    type.Base<SceneSingleton>()
        .Field("_RYSTAppearTime", &RYSTManager::_rystAppearTime)
        .Field("_RYSTShowTimeBeforeReset", &RYSTManager::_rystShowTimeBeforeReset)
        .Field("_onAreYouStillThere", &RYSTManager::_onAreYouStillThere)
        .Field("_onRestartGame", &RYSTManager::_onRestartGame)
        .Operation("SetEnabled", &RYSTManager::SetEnabled)
        .Operation("ResetAreYouStillThereTimer", &RYSTManager::ResetAreYouStillThereTimer)
        .Operation("AreYouStillThere", &RYSTManager::AreYouStillThere)
        .Operation("RestartGame", &RYSTManager::RestartGame);
}

void RYSTManager::ResetAreYouStillThereTimer()
{
    _rystResetTimer = kNotArmed;
    _rystAppearTimer = Time::Now() + _rystAppearTime;
    Log::Info("Reset Are You Still There");
}

void RYSTManager::OnUpdate()
{
    _currentTime = Time::Now();
    if (!_enabled)
        return;
    if (Poll::WasPressed(MouseButton::Left))
        ResetAreYouStillThereTimer();

    if (IsCrossedInThisFrame(_rystAppearTimer)) {
        AreYouStillThere();
        _rystAppearTimer = kNotArmed;
        _rystResetTimer = _currentTime + _rystShowTimeBeforeReset;
    } else if (IsCrossedInThisFrame(_rystResetTimer)) {
        _rystResetTimer = kNotArmed;
        RestartGame();
    }
}

bool RYSTManager::IsCrossedInThisFrame(double deadline) const
{
    return _currentTime - Time::Delta() <= deadline && deadline <= _currentTime;
}

} // namespace Brackenloft::Core
