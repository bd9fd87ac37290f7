#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

#include <optional>

/// An authored way of giving a screen point the depth that makes it a point in the world.
struct ScreenDepthHelper {
    /// `PlaneIntercept` and `PathClosest` always fail.
    enum class ConversionType {
        FixedDistance,
        DepthIntercept,
        PhysicsRaycast,
        PlaneIntercept,
        PathClosest,
        AutoDistance,
        HeightIntercept
    };
    using ObjectRef = engine::Ref<engine::SceneObject>;

    static void Describe(engine::Type<ScreenDepthHelper>& type);

    ConversionType Conversion = ConversionType::FixedDistance;
    /// Without one: the camera on the caller's object, or the main camera.
    engine::Ref<engine::Camera> Camera;
    ObjectRef Object;
    engine::LayerMask Layers = engine::kDefaultRaycastLayers;
    /// From the camera; the z or y of the plane that is met; or off the surface that is hit.
    float Distance = 0;

    /// `object` is the caller's. A cast passes through `ignore` and all below it.
    std::optional<engine::Vec3> TryConvert(engine::Vec2 screenPoint, ObjectRef object = {},
                                           ObjectRef ignore = {}) const;
    /// Zero where the conversion fails.
    engine::Vec3 Convert(engine::Vec2 screenPoint, ObjectRef object = {}, ObjectRef ignore = {}) const;
    engine::Vec3 ConvertDelta(engine::Vec2 lastScreenPoint, engine::Vec2 screenPoint, ObjectRef object = {},
                              ObjectRef ignore = {}) const;
};
