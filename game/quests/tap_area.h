#pragma once

#include "engine/physics/collider_2d.h"

/// A box round some pictures as they stand when the scene loads, so that nobody has to measure them.
class TapArea : public engine::BoxCollider2D {
public:
    static void Describe(engine::Type<TapArea>& type);

protected:
    void OnCreated() override;

private:
    /// The sprites on and below this object count. The area's own object when empty.
    engine::Ref<engine::SceneObject> _pictures;
    /// In world units. However small the pictures are, a finger has this much to hit.
    float _minSize = 0;
    /// An object, such as a badge, to raise by as much as the pictures rise above the area's origin.
    engine::Ref<engine::SceneObject> _onTop;
};
