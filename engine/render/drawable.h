#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sorted.h"

namespace engine {

/// Something that adds triangles to a view's draw list while it is enabled: a renderer, or a canvas.
class Drawable : public Sorted {
public:
    /// Asked for each camera whose culling mask has its layer, and then for the overlay, which has no camera.
    virtual bool IsSeenIn(const View& view) const = 0;
    /// Must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    virtual int RenderQueue() const { return Material::kTransparentQueue; }
    virtual MaskInteraction GetMaskInteraction() const { return MaskInteraction::None; }

protected:
    /// An override calls this too.
    void OnEnabled() override;
};

} // namespace engine
