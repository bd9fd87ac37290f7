#pragma once

#include "engine/render/debug_lines.h"
#include "engine/render/draw_order.h"

namespace engine {

class Gpu;

/// Draws frames: each camera in turn, with its image effects, and then the overlay.
class Rendering : public Service<Rendering> {
public:
    /// With stand-ins, a frame never waits for the full size of a picture, and so does not look the same in every run.
    explicit Rendering(bool allowsStandIns);
    ~Rendering();

    /// The runtime's step. It draws only when the window is seen.
    void DrawFrame();
    /// Draws a whole frame, with this texture of the screen's size in the screen's place; null is the screen itself.
    void DrawAll(RenderTexture* screen);

    /// Replaces all of the destination.
    void Blit(const Texture& source, const RenderTexture& destination, const Material* material, int pass);

    /// Opens a graphics context if there is none yet.
    Gpu& GetGpu();

private:
    void DrawCamera(Camera& camera, const RenderTexture* target);
    void DrawIndirectly(Camera& camera, const RenderTexture* target);
    void FillList(const Camera& camera, const Rect& pixels);
    /// Makes the list one quad that covers these pixels.
    void FillListWithQuad(const DrawState& state, const Rect& pixels);

    const bool _allowsStandIns;
    DrawOrder _order;
    DebugLines _debugLines;
    std::unique_ptr<Gpu> _gpu;

    // Kept between frames for their memory.
    DrawList _list;
    std::vector<Ref<Camera>> _cameras;
};

} // namespace engine
