/*
 * Checks what the rendering helpers leave behind on materials, bounds, render targets and line
 * lists. A small scene of sprites serves the material and bounds tests, with one inactive sprite
 * placed far away so that including or skipping it is visible in the result. The texture and
 * outline tests work on global state, the active render target and the recorded debug lines, and
 * read it back after each call.
 */
#include "core/foundation/debug_extensions.h"
#include "core/foundation/material_helpers.h"
#include "core/foundation/render_extensions.h"
#include "core/foundation/render_texture_extensions.h"
#include "engine/render/debug_lines.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using namespace Brackenloft::Core;

// A 200 by 100 sprite measures 2 by 1 in world units, so Left spans -3 to -1 in x and Right spans
// 2 to 4.
class RenderHelpers : public Test {
protected:
    RenderHelpers()
    {
        Stage::Load(R"(
            Bare: {position: [7, 7]}
            Group:
              children:
                Left: {position: [-2, 0], SpriteRenderer: {sprite: {size: [200, 100]}}}
                Right: {position: [3, 1], SpriteRenderer: {sprite: {size: [200, 100]}}}
                Hidden: {active: false, position: [50, 0], SpriteRenderer: {sprite: {size: [200, 100]}}})");
    }

    Stage stage;
};

TEST_F(RenderHelpers, ABlendModeKeepsAQueueOnlyWithinItsRange)
{
    Material material;
    material.SetRenderQueue(3500);
    MaterialHelpers::SwitchBlendMode(material, StandardBlendMode::Transparent, false);
    // 3500 lies in the range for Transparent and is kept. Cutout allows 2450 to 2500, so the next
    // switch logs a message and falls back to 2450.
    EXPECT_EQ(material.RenderQueue(), 3500);
    EXPECT_THAT(material.Keywords(), ElementsAre("_ALPHAPREMULTIPLY_ON"));

    MaterialHelpers::SwitchBlendMode(material, StandardBlendMode::Cutout, false);
    EXPECT_THAT(stage.Log().TakeInfos(), ElementsAre(HasSubstr("allowed range (2450 - 2500)")));
    EXPECT_EQ(material.RenderQueue(), 2450);
    // The earlier keyword is gone: a switch replaces the keywords of the previous mode instead of
    // adding to them.
    EXPECT_THAT(material.Keywords(), ElementsAre("_ALPHATEST_ON"));
    EXPECT_TRUE(material.WritesDepth());

    // The value 9 names no mode, and the material keeps its Cutout settings.
    MaterialHelpers::SwitchBlendMode(material, StandardBlendMode{9}, false);
    EXPECT_EQ(material.GetTag("RenderType"), "TransparentCutout");
}

TEST_F(RenderHelpers, MaterialsChangeOnInactiveRenderersTooButNeverTheSharedOne)
{
    const auto& hidden = Stage::Get<SpriteRenderer>("Hidden");
    SceneObjectExtensions::MakeMaterialsOpaque(Stage::Object("Group"));
    // Hidden now has an opaque material of its own, while the default one, which other renderers
    // may share, is unchanged.
    EXPECT_EQ(hidden.SharedMaterial()->DestinationBlend(), BlendFactor::Zero);
    EXPECT_NE(Material::Default()->DestinationBlend(), BlendFactor::Zero);

    SceneObjectExtensions::AssignMaterial(Stage::Object("Group"), Material::Default());
    // Assigning hands over the very same material, not a copy.
    EXPECT_EQ(hidden.SharedMaterial(), Material::Default());

    SceneObjectExtensions::MakeMaterialsOpaque(Stage::Object("Bare"));
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(EndsWith("Didn't find Renderer so couldn't get materials!")));
}

TEST_F(RenderHelpers, BoundsEncloseTheActiveRenderers)
{
    const Bounds group = SceneObjectExtensions::CalculateObjectBounds(Stage::Object("Group"));
    EXPECT_THAT(group.Min(), IsNear(Vec3(-3, -0.5F, 0)));
    // Hidden sits at x = 50 and would push the maximum to 51 if it were counted.
    EXPECT_THAT(group.Max(), IsNear(Vec3(4, 1.5F, 0)));
    // Without a renderer the bounds start at the object's own position.
    EXPECT_EQ(SceneObjectExtensions::CalculateObjectBounds(Stage::Object("Bare")).Min(), Vec3(7, 7, 0));
}

TEST_F(RenderHelpers, ClearingATextureLeavesTheActiveTargetAlone)
{
    RenderTexture cleared({1, 1});
    RenderTexture active({1, 1});
    // Both targets are painted red so that a clear shows up, and the last pass leaves the second
    // one active.
    for (RenderTexture* target : {&cleared, &active}) {
        RenderTexture::SetActive(target);
        Graphics::Clear(kRed);
    }
    // Reads from whichever target is active at the time of the call, so the colour also tells
    // which target that is.
    const auto readActive = [] {
        Texture pixel({1, 1});
        Graphics::ReadPixels({{0, 0}, {1, 1}}, pixel);
        return pixel.GetPixel(0, 0);
    };

    RenderTextureExtensions::ClearOutRenderTexture(cleared);
    EXPECT_EQ(readActive(), kRed);
    RenderTexture::SetActive(cleared);
    EXPECT_EQ(readActive(), kClear);

    // A failure while another target is active must not leave it active.
    EXPECT_THROW(
        {
            const RenderTextureExtensions::ActiveTargetScope scope(active);
            throw std::runtime_error("no pixels");
        },
        std::runtime_error);
    // The scope's destructor ran while the exception unwound and made the previous target active
    // again.
    EXPECT_EQ(RenderTexture::Active().Get(), &cleared);
}

TEST_F(RenderHelpers, OutlinesFollowEdges)
{
    // The second argument holds half sizes, so the edges measure 2, 4 and 6, with four of each.
    // These lengths are exact as floats, which lets them serve as map keys.
    BLDebugExtensions::DebugCube({5, 5, 5}, {1, 2, 3}, kRed, 1, true);
    std::map<float, int> edgesOfLength;
    for (const DebugLines::Line& line : DebugLines::All())
        ++edgesOfLength[glm::distance(line.from, line.to)];
    EXPECT_THAT(edgesOfLength, ElementsAre(Pair(2, 4), Pair(4, 4), Pair(6, 4)));

    auto& line = Stage::Object("Bare").AddComponent<LineRenderer>();
    LineRendererExtension::DrawRectXY(line, {1, 1, 0}, {2, 4}, kRed, 0.1F, 3);
    // Corners lie half the size from the centre: x = 1 ± 1 and y = 1 ± 2. The depth 1.5 is half of
    // the last argument.
    EXPECT_THAT(line.Positions(),
                ElementsAre(Vec3(0, -1, 1.5F), Vec3(2, -1, 1.5F), Vec3(2, 3, 1.5F), Vec3(0, 3, 1.5F)));
}

} // namespace
} // namespace test
