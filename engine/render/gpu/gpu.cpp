/*
 * Draws a list by uploading its vertices and indices once and issuing one call per batch. OpenGL's
 * state outlasts each call, so clears and batches set what they depend on anew. Masks go into a
 * separate coverage texture, which `Run` has cleared whenever the mask set changes and which is
 * handed to the programs of later batches. The constructor's vertex array and buffers must stay
 * bound, since uploads name only the binding points.
 */
#include "engine/render/gpu/gpu.h"

#include "engine/window/screen.h"

#include <GLES3/gl31.h>

#include <utility>

namespace engine {
namespace {

/// OpenGL takes an offset into the bound buffer in the form of a pointer.
const void* AsPointer(size_t offset)
{
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

void DeclareAttribute(GLuint location, GLint floatCount, size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floatCount, GL_FLOAT, GL_FALSE, sizeof(Vertex), AsPointer(offset));
}

void SetEnabled(GLenum feature, bool enabled)
{
    if (enabled)
        glEnable(feature);
    else
        glDisable(feature);
}

glm::ivec4 ToWholePixels(const Rect& rect)
{
    constexpr float kFar = 1 << 20;
    // Clamping comes before the conversion, as a float beyond the range of int has no defined
    // result. Sizes are held at zero or more because OpenGL rejects negative ones.
    return glm::clamp(Vec4(rect.Min(), glm::max(rect.Size(), 0.0F)), -kFar, kFar);
}

void SetScissor(const std::optional<Rect>& pixels)
{
    SetEnabled(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) {
        const glm::ivec4 box = ToWholePixels(*pixels);
        glScissor(box.x, box.y, box.z, box.w);
    }
}

/// Shaders give premultiplied colours, so the source's factor is always one.
void SetBlending(const Batch& batch, bool isAllowed)
{
    const BlendFactor kept = batch.state.material->DestinationBlend();
    const bool isCutByMask = batch.state.maskInteraction != MaskInteraction::None;
    // A factor of zero overwrites, unless a mask cuts the shape: the pixels it hides must keep
    // their colour. Otherwise opaque shapes may skip blending, as nothing behind them shows, but
    // additive ones must still add.
    const bool replaces = kept == BlendFactor::Zero ? !isCutByMask : batch.isOpaque && kept != BlendFactor::One;
    SetEnabled(GL_BLEND, isAllowed && !replaces);
    glBlendFunc(GL_ONE, kept == BlendFactor::One ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

template <class T>
void FillBuffer(GLenum buffer, std::span<const T> items)
{
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

} // namespace

Gpu::Gpu()
{
    GLuint layout = 0;
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    for (const GLenum use : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(use, buffer);
    }
    // Each attribute refers to the array buffer bound at this moment, so the buffers must be bound
    // first.
    DeclareAttribute(0, 3, offsetof(Vertex, position));
    DeclareAttribute(1, 2, offsetof(Vertex, uv));
    DeclareAttribute(2, 4, offsetof(Vertex, color));
    DeclareAttribute(3, 3, offsetof(Vertex, normal));

    glDisable(GL_DITHER);
    // Quads run bottom left, top left, bottom right, which is clockwise as seen from the front.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Solid surfaces give way a little, so that a sprite in the very same plane still shows on them.
    glPolygonOffset(1, 2);
}

void Gpu::ClearColor(const RenderTexture* target, Color color, const std::optional<Rect>& pixels)
{
    _textures.BindTarget(target);
    SetScissor(pixels);
    // Targets hold premultiplied colours, so red at alpha 0.5 is cleared to (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearDepth(const RenderTexture& target)
{
    _textures.BindTarget(&target);
    // Clearing obeys both the scissor and the depth mask, and an earlier batch may have left
    // either in the way.
    SetScissor({});
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gpu::Draw(const DrawList& list, const RenderTexture* target)
{
    // Depth is used only for a camera's list on a render texture, and only if something in it
    // writes depth. Otherwise the list's order alone decides what covers what.
    Run({list, target, true, target != nullptr && list.GetView().GetCamera() != nullptr && list.NeedsDepth()});
}

void Gpu::DrawUnblended(const DrawList& list, const RenderTexture* target)
{
    Run({list, target, false, false});
}

void Gpu::Dispatch(const ComputeShader& shader, int kernel, glm::ivec3 groups)
{
    if (!_programs.Use(shader, kernel))
        return;
    // A negative count would become a huge one when made unsigned.
    const glm::uvec3 counts = glm::max(groups, 0);
    glDispatchCompute(counts.x, counts.y, counts.z);
    // Without the barrier, later draws or reads might miss what the shader wrote.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

std::vector<uint8_t> Gpu::Read(const RenderTexture* target, const PixelBlock& block)
{
    _textures.BindTarget(target);
    // Rows of four-byte pixels need no padding under OpenGL's default alignment of 4, so this size
    // is exact.
    std::vector<uint8_t> rgba(Texels::ByteCount(block.Size(), TextureFormat::RGBA8));
    glReadPixels(block.min.x, block.min.y, block.Size().x, block.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

void Gpu::DropUnused()
{
    _textures.DropUnused();
    _programs.DropUnused();
}

void Gpu::Run(const Pass& pass)
{
    if (pass.list.Batches().empty())
        return;
    for (const Batch& batch : pass.list.Batches())
        if (batch.state.texture != nullptr)
            _textures.Prepare(*batch.state.texture);
    FillBuffer(GL_ARRAY_BUFFER, pass.list.Vertices());
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, pass.list.Indices());
    const glm::ivec4 viewport = ToWholePixels(pass.list.GetView().Pixels());
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);

    // Lists start at set 0, so one that never begins a mask set does not touch the coverage.
    int maskSet = 0;
    for (const Batch& batch : pass.list.Batches()) {
        if (std::exchange(maskSet, batch.maskSet) != batch.maskSet)
            BeginMaskSet(pass);
        DrawBatch(pass, batch);
    }
}

void Gpu::BeginMaskSet(const Pass& pass)
{
    // The coverage matches the target's size, so that their pixels correspond.
    const Vec2Int size = pass.target != nullptr ? pass.target->Size() : Screen::Size();
    if (!_maskCoverage || _maskCoverage->Size() != size)
        _maskCoverage = MakeAsset<RenderTexture>(size, RenderTextureOptions{.depthBits = 0});
    // This leaves the coverage bound as the target, which is why `DrawBatch` binds its own for
    // each batch.
    ClearColor(_maskCoverage.get(), kClear);
}

void Gpu::DrawBatch(const Pass& pass, const Batch& batch)
{
    const DrawState& state = batch.state;
    _textures.BindTarget(state.isMask ? _maskCoverage.get() : pass.target);
    const Sampling sampling{state.repeats, batch.uvPerPixel};
    if (!_programs.Use(state, {pass.list.GetView().WorldToClip(), state.texture, sampling, _maskCoverage.get()}))
        return;

    const bool writesDepth = pass.testsDepth && state.material->WritesDepth();
    SetEnabled(GL_DEPTH_TEST, pass.testsDepth && !state.ignoresDepth);
    // Only surfaces that write depth are pushed back; a sprite in the same plane is not, and so
    // passes the test.
    SetEnabled(GL_POLYGON_OFFSET_FILL, writesDepth);
    glDepthMask(writesDepth ? GL_TRUE : GL_FALSE);
    SetEnabled(GL_CULL_FACE, state.material->GetShader()->CullsBackFaces());
    SetBlending(batch, pass.blends);
    SetScissor(state.clip);
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   AsPointer(batch.firstIndex * sizeof(uint32_t)));
}

} // namespace engine
