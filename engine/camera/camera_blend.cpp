/*
 * Turns the seconds since a blend began into the incoming camera's weight, along the curve of its
 * style.
 */
#include "engine/camera/camera_blend.h"

#include "engine/scene/type.h"

namespace engine {

void CameraBlend::Describe(Type<CameraBlend>& type)
{
    type.Field("style", &CameraBlend::style).Field("time", &CameraBlend::time);
}

float CameraBlend::WeightAfter(float seconds) const
{
    // For seconds from zero up, this also keeps a time of zero from reaching the division.
    if (seconds >= time)
        return 1;
    const float t = seconds / time;
    switch (style) {
    case BlendStyle::Cut: return 1;
    case BlendStyle::EaseInOut: return glm::smoothstep(0.0F, 1.0F, t);
    case BlendStyle::EaseIn: return t * t;
    // Halfway through, this gives 0.75 where EaseIn gives 0.25.
    case BlendStyle::EaseOut: return t * (2 - t);
    case BlendStyle::Linear: return t;
    }
    throw ArgumentOutOfRange("style", style);
}

} // namespace engine
