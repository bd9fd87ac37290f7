/*
 * On each image pass, clears or creates a texture of its own, lets a compute shader paint it from
 * an authored source texture, and copies the result to the destination. The camera's incoming
 * picture is ignored. The target has to be prepared before painting, because Paint binds it and
 * reads its size.
 */
#include "game/world/behaviours/pointillize_effect.h"

#include "core/foundation/render_texture_extensions.h"
#include "engine/base/log.h"
#include "engine/render/graphics.h"
#include "engine/scene/type.h"

using namespace engine;

namespace {

/// The side of the shader's thread groups, in pixels.
constexpr int kGroupSize = 8;

} // namespace

void PointillizeTest::Describe(Type<PointillizeTest>& type)
{
    type.Field("_computeShader", &PointillizeTest::_computeShader)
        .Field("_srcTextureResolutionMultiplier", &PointillizeTest::_srcTextureResolutionMultiplier)
        .Field("_srcTexture", &PointillizeTest::_srcTexture)
        .Field("_radius", &PointillizeTest::_radius)
        .Field("_RandomMinMax", &PointillizeTest::_randomMinMax);
}

void PointillizeTest::OnRenderImage(RenderTexture& /*source*/, RenderTexture& destination)
{
    PrepareTarget();
    Paint();
    Graphics::Blit(*_rt, destination);
}

void PointillizeTest::PrepareTarget()
{
    // Later passes reuse the first target, so its size stays as it was even if the source texture
    // or the multiplier changes.
    if (_rt) {
        RenderTextureExtensions::ClearOutRenderTexture(*_rt);
        return;
    }
    // A source of 1920 by 1080 with a multiplier of 0.5 gives 960 by 540. Fractions are cut off,
    // and the lower bound of 1 keeps a tiny multiplier from asking for an empty texture.
    const Vec2Int size(Vec2(_srcTexture->Size()) * _srcTextureResolutionMultiplier);
    _rt = MakeAsset<RenderTexture>(glm::max(size, 1), RenderTextureOptions{.allowsRandomWrite = true});
    Log::Info("sRGB:{}", _rt->Options().isSrgb);
}

void PointillizeTest::Paint()
{
    ComputeShader& shader = *_computeShader;
    shader.SetTexture("Result", _rt);
    shader.SetTexture("SourceTexture", _srcTexture);
    shader.SetInt("ResolutionX", _rt->Size().x);
    shader.SetInt("ResolutionY", _rt->Size().y);
    shader.SetVector("Radius", {_radius, 0, 0});
    shader.SetVector("_Time", Shader::GlobalTime());
    shader.SetVector("_RandomMinMax", {_randomMinMax, 0, 0});
    Graphics::Dispatch(shader, 0, {_rt->Size() / kGroupSize, 1});
}
