#pragma once

#include "core/cameras/camera_ref.h"
#include "engine/render/renderer.h"

/// Pins an object of the world to a point of the screen.
class AnchorToViewport : public engine::Component {
public:
    static void Describe(engine::Type<AnchorToViewport>& type);

    /// The point of the screen, in shares of it from the bottom left.
    engine::Vec2 Anchor() const { return _anchor; }
    void SetAnchor(engine::Vec2 anchor) { _anchor = anchor; }
    /// The point of the object's bounds that sits there, in shares of them.
    engine::Vec2 Pivot() const { return _pivot; }
    void SetPivot(engine::Vec2 pivot) { _pivot = pivot; }

    /// Looks up the camera and the object's renderers again.
    void RefreshData();

protected:
    void OnCreated() override { RefreshData(); }
    void OnUpdate() override;

private:
    engine::AssetRef<CameraRef> _camRef;
    engine::Ref<engine::Camera> _cam;
    engine::Vec2 _anchor{0};
    engine::Vec2 _pivot{0};
    std::vector<engine::Ref<engine::Renderer>> _renderers;
};
