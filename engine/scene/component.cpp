/*
 * Drives a component from creation to destruction, with a flag guarding each transition so that a
 * repeated call does nothing. Changes to the enabled flag go through `EnableOrDisableIfDue`, which
 * compares what should be live with what is. Steps run through `RunStep`, and destruction is
 * queued with the world.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace engine {

void Component::Describe(Type<Component>& type)
{
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Operation("SetEnabled", &Component::SetEnabled);
}

std::string Component::Path() const
{
    return _owner != nullptr ? fmt::format("{} ({})", _owner->Path(), Object::Path()) : Object::Path();
}

void Component::SetEnabled(bool enabled)
{
    _isEnabled = enabled;
    EnableOrDisableIfDue();
}

void Component::Destroy()
{
    if (!std::exchange(_isDoomed, true))
        World::Get().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_owner->IsActiveInHierarchy()) {
        Log::Error("{}: a routine cannot start on an inactive object", Path());
        return {};
    }
    return World::Get().Routines().Start(*this, std::move(routine));
}

bool Component::ShouldBeLive() const
{
    return _isCreated && _isEnabled && _owner->IsActiveInHierarchy();
}

void Component::RunStep(void (Component::*step)())
{
    Guarded(*this, [&] { (this->*step)(); });
}

void Component::CreateIfDue()
{
    if (_isCreated || _isDoomed || !_owner->IsActiveInHierarchy())
        return;
    // Set before the step runs, so that an `OnCreated` which leads back here is not run twice.
    _isCreated = true;
    RunStep(&Component::OnCreated);
}

void Component::EnableOrDisableIfDue()
{
    if (!ShouldBeLive()) {
        Disable();
    } else if (!_isLive && !_isDoomed) {
        // Also set first: an `OnEnabled` that calls `SetEnabled(false)` then finds the component
        // live and gets its `OnDisabled`.
        _isLive = true;
        ++_timesEnabled;
        World::Get().Enlist(*this);
        RunStep(&Component::OnEnabled);
    }
}

void Component::Disable()
{
    if (std::exchange(_isLive, false))
        RunStep(&Component::OnDisabled);
}

void Component::RunDestroyStep()
{
    // Clearing the flag also makes `ShouldBeLive` false.
    if (std::exchange(_isCreated, false))
        RunStep(&Component::OnDestroyed);
}

} // namespace engine
