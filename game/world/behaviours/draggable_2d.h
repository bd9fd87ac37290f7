#pragma once

#include "core/cameras/camera_ref.h"
#include "engine/physics/collider_2d.h"

/// Carries its object along with the pointer, within a collider's outline, between two bound events.
class Draggable2D : public engine::Component {
public:
    static void Describe(engine::Type<Draggable2D>& type);

    void StartDrag();
    void StopDrag() { _isDragging = false; }

protected:
    void OnUpdate() override;

private:
    engine::Vec2 PointerInWorld() const;

    engine::AssetRef<CameraRef> _camRef;
    engine::Ref<engine::Collider2D> _confiner2D;
    bool _isDragging = false;
    /// From the pointer to the object.
    engine::Vec2 startPos{0};
};
