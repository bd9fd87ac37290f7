#pragma once

#include "engine/render/material.h"

namespace Brackenloft::Core {

enum class StandardBlendMode { Opaque, Cutout, Fade, Transparent };

namespace MaterialHelpers {

/// Sets the tag, blend factors, depth write and keywords of a mode. The render queue becomes the mode's own when
/// asked to, and when it lies outside what the mode allows.
void SwitchBlendMode(engine::Material& material, StandardBlendMode blendMode, bool overrideRenderQueue);

} // namespace MaterialHelpers
} // namespace Brackenloft::Core
