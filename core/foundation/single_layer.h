#pragma once

#include "engine/scene/type.h"

/// An authored choice of one layer.
class SingleLayer {
public:
    static void Describe(engine::Type<SingleLayer>& type) { type.Field("m_LayerIndex", &SingleLayer::_layerIndex); }

    int LayerIndex() const { return _layerIndex; }
    engine::LayerMask Mask() const { return engine::LayerMask::Of(_layerIndex); }

    /// Only layers 1 to 31 are taken, so there is no way back to the default layer.
    void Set(int layerIndex)
    {
        if (layerIndex > 0 && layerIndex <= kLastLayer)
            _layerIndex = layerIndex;
    }

private:
    static constexpr int kLastLayer = 31;

    int _layerIndex = 0;
};
