#pragma once

#include "engine/render/camera.h"

/// How much of the world a camera sees.
namespace CameraExtensions {

/// Half the size of the view: by the orthographic size, or else as seen at a distance.
engine::Vec2 GetExtents(const engine::Camera& camera, bool orthoGraphic, float distFromCamera);
/// The same view as a rectangle round the camera's x and y.
engine::Rect GetBoundsRect(const engine::Camera& camera, bool orthoGraphic, float distFromCamera);

float HalfWidthWorldSpace(const engine::Camera& camera);
float WidthWorldSpace(const engine::Camera& camera);
float HalfHeightWorldSpace(const engine::Camera& camera);
float HeightWorldSpace(const engine::Camera& camera);

} // namespace CameraExtensions
