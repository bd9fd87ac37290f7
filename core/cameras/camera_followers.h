#pragma once

#include "engine/scene/scene_object.h"

/// Trails a target by a fixed share of the way in each frame, however long the frame is.
class CameraFollowBasic : public engine::Component {
public:
    static void Describe(engine::Type<CameraFollowBasic>& type);

    engine::Ref<engine::SceneObject> target;
    float smoothSpeed = 0.125F;
    engine::Vec3 offset{0};
    bool SetOffsetOnAwake = false;
    bool LookAtTarget = false;

protected:
    void OnCreated() override;
    void OnLateUpdate() override;
};

/// Turns its object as the main camera is turned.
class AlignWithCam : public engine::Component {
protected:
    void OnUpdate() override;
};

/// Asks the camera on its object for a texture of depths and normals.
class CameraDepthNormalAccess : public engine::Component {
protected:
    void OnCreated() override;
};
