#pragma once

#include "engine/scene/project_settings.h"

#include <span>

/// Layer numbers wrap at 32.
namespace Brackenloft::Core::LayerMaskHelpers {

constexpr engine::LayerMask MakeMask(std::span<const int> layers)
{
    engine::LayerMask mask;
    for (const int layer : layers)
        mask.value |= engine::LayerMask::Of(layer).value;
    return mask;
}

constexpr engine::LayerMask OnlyIncluding(std::span<const int> layers)
{
    return MakeMask(layers);
}

constexpr engine::LayerMask EverythingBut(std::span<const int> layers)
{
    return {~MakeMask(layers).value};
}

constexpr engine::LayerMask Everything()
{
    return engine::kAllLayers;
}

constexpr engine::LayerMask Default()
{
    return engine::LayerMask::Of(0);
}

constexpr engine::LayerMask Nothing()
{
    return {};
}

constexpr bool ContainsLayer(engine::LayerMask layerMask, int layer)
{
    return layerMask.Contains(layer);
}

} // namespace Brackenloft::Core::LayerMaskHelpers
