#include "core/foundation/material_helpers.h"

#include "engine/base/enum_values.h"
#include "engine/base/log.h"

using namespace engine;

namespace Brackenloft::Core::MaterialHelpers {
namespace {

struct Queues {
    int usual;
    int lowest;
    int highest;
};

struct Mode {
    const char* renderType;
    BlendFactor source;
    BlendFactor destination;
    bool writesDepth;
    std::string_view keyword;
    Queues queues;
};

constexpr const char* kAlphaTest = "_ALPHATEST_ON";
constexpr const char* kAlphaBlend = "_ALPHABLEND_ON";
constexpr const char* kPremultiply = "_ALPHAPREMULTIPLY_ON";

using enum BlendFactor;
/// In the order of `StandardBlendMode`.
constexpr std::array kModes{
    Mode{"", One, Zero, true, "", {-1, -1, 2449}},
    Mode{"TransparentCutout", One, Zero, true, kAlphaTest, {2450, 2450, 2500}},
    Mode{"Transparent", SourceAlpha, OneMinusSourceAlpha, false, kAlphaBlend, {3000, 2501, 3999}},
    Mode{"Transparent", One, OneMinusSourceAlpha, false, kPremultiply, {3000, 2501, 3999}},
};
constexpr Queues kQueuesOfUnknownMode{-1, -1, 5000};

void SetBlending(Material& material, const Mode& mode)
{
    material.SetTag("RenderType", mode.renderType);
    material.SetInt("_SrcBlend", static_cast<int>(mode.source));
    material.SetInt("_DstBlend", static_cast<int>(mode.destination));
    material.SetInt("_ZWrite", mode.writesDepth ? 1 : 0);
    for (const char* keyword : {kAlphaTest, kAlphaBlend, kPremultiply})
        material.SetKeyword(keyword, keyword == mode.keyword);
}

void SetQueue(Material& material, Queues queues, bool overrideRenderQueue)
{
    if (!overrideRenderQueue) {
        if (material.RenderQueue() >= queues.lowest && material.RenderQueue() <= queues.highest)
            return;
        Log::Info("Render queue value outside of the allowed range ({0} - {1}) for selected Blend mode, resetting "
                  "render queue to default",
                  queues.lowest, queues.highest);
    }
    material.SetRenderQueue(queues.usual);
}

} // namespace

void SwitchBlendMode(Material& material, StandardBlendMode blendMode, bool overrideRenderQueue)
{
    Queues queues = kQueuesOfUnknownMode;
    if (IsDeclared(blendMode)) {
        const Mode& mode = kModes.at(static_cast<size_t>(blendMode));
        SetBlending(material, mode);
        queues = mode.queues;
    }
    SetQueue(material, queues, overrideRenderQueue);
}

} // namespace Brackenloft::Core::MaterialHelpers
