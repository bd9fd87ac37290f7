#pragma once

#include "engine/base/shapes.h"
#include "engine/camera/camera_extension.h"

namespace engine {

/// Keeps the whole view of a camera that looks along +z inside a rectangle. A view that is wider or taller than the
/// rectangle is centred on it in that direction.
class CameraConfiner : public CameraExtension {
public:
    static void Describe(Type<CameraConfiner>& type);

    void AfterStage(VirtualCameraBase& camera, CameraStage stage, CameraState& state) override;

private:
    /// In the xy plane of the camera's parent.
    Rect _area;
};

} // namespace engine
