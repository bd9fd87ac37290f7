#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// Shows a box round its object, and the point that the box would hit if it were dropped.
class BoxCastDebug : public engine::Component {
public:
    static void Describe(engine::Type<BoxCastDebug>& type);

protected:
    void OnUpdate() override;

private:
    engine::Vec3 _halfExtents{};
};
