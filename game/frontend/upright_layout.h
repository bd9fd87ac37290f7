#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <optional>

/// The base of components that hold a second value of something, for a screen that is clearly taller than wide.
class UprightVariant : public engine::Component {
protected:
    void OnEnabled() override { FollowScreen(); }
    void OnUpdate() override { FollowScreen(); }

    /// Exchanges the value that it holds with the one in use.
    virtual void Swap() = 0;

private:
    void FollowScreen();

    bool _isUpright = false;
};

/// Gives its object another place or scale on an upright screen.
class UprightPlace : public UprightVariant {
public:
    static void Describe(engine::Type<UprightPlace>& type);

private:
    void Swap() override;

    /// Its rectangle's position or, without a rectangle, its own. Empty leaves it where it is.
    std::optional<engine::Vec2> _position;
    engine::Vec3 _scale{1};
};

/// Has its object's `ForceScreenWidthVirtualCam` show another width on an upright screen.
class UprightWidth : public UprightVariant {
public:
    static void Describe(engine::Type<UprightWidth>& type);

private:
    void Swap() override;

    float _width = 0;
};
