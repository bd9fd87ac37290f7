#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <span>

/// Hides its object once, at its creation, in a release build.
class ActivateInDevelopmentModeOnly : public engine::Component {
protected:
    void OnCreated() override;
};

/// Hides its object again whenever it is shown in a release build.
class ActiveDeveloperModeOnly : public engine::Component {
protected:
    void OnEnabled() override;
};

// What authoring tools look for. The game itself makes nothing of them.

class DebugActivateChecker : public engine::Component {};
class SelectionBaseHelper : public engine::Component {};
struct MyButtonAttribute {};

namespace HandlesHelpers {

/// Handles belong to an authoring tool: a game build draws nothing.
inline void DrawStraight(std::span<const engine::Vec3> /*points*/, float /*thickness*/) {}

} // namespace HandlesHelpers
