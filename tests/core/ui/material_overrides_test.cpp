/*
 * Checks by drawn pixels how property overrides on child objects change the material of the
 * graphic above them. The fixture shows two squares with one shared material, one bare and one
 * with overrides below it. Tests change components on the second square and read the red channel
 * back through RedAt, which runs a frame before it looks. Where a pixel can't tell a reused copy
 * from a new one, the material references themselves are compared.
 */
#include "core/ui/property_overrides.h"
#include "engine/tween/tween_animation.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using namespace UIMaterialOverrides;

class MaterialOverrides : public Test {
protected:
    MaterialOverrides()
    {
        // With no override in force the shader's default of 0.2 shows, because t/plain sets no
        // value of its own.
        Stage::AddFile("t/red.glsl", "uniform float _Red = 0.2;\nvoid main() { fragColor = vec4(_Red, 0, 0, 1); }");
        Stage::AddFile("t/plain.yaml", "{type: Material, shader: t/red}");
        Stage::Load(R"(
            Canvas:
              template: templates/ui/canvas
              children:
                Other: {RectTransform: {size: 50, position: [200, 0]}, Image: {material: t/plain}}
                Seal:
                  RectTransform: {size: 50}
                  Image: {material: t/plain}
                  GraphicMaterialOverride:
                  GraphicMaterialReplacer: {enabled: false, material: t/plain}
                  children:
                    First: {GraphicPropertyOverrideFloat: {propertyName: _Red, propertyValue: 0.4}}
                    Second:
                      GraphicPropertyOverrideRange: {propertyName: _Red, propertyValue: 0.6}
                      TweenAnimation: {property: GraphicPropertyOverrideRange.propertyValue, endValue: 1, duration: 0.1}
                    Hidden: {active: false, GraphicPropertyOverrideColor: {propertyName: _Glow, propertyValue: '#ffffff'}})");
    }

    /// As drawn, in tenths.
    int RedAt(int x = 640)
    {
        stage.Step();
        // Rounding absorbs small errors in the stored channel, so a red of 0.6 reads as exactly 6.
        return static_cast<int>(std::lround(Stage::Capture()->GetPixel(x, 360).r * 10));
    }

    Stage stage;
};

TEST_F(MaterialOverrides, TheLastEnabledOverrideShowsOnItsOwnGraphicOnly)
{
    EXPECT_EQ(RedAt(), 6);
    // Other sits 200 right of the centre, at 640 + 200 = 840, and uses the same t/plain. Its 2
    // shows that the override went into a copy and not into the shared material.
    EXPECT_EQ(RedAt(840), 2);
    Stage::Get<GraphicPropertyOverrideRange>("Second").SetPropertyValue(0.8F);
    EXPECT_EQ(RedAt(), 8);
    Stage::Object("Second").SetActive(false);
    EXPECT_EQ(RedAt(), 4);
    Stage::Get<GraphicPropertyOverrideFloat>("First").SetEnabled(false);
    EXPECT_EQ(RedAt(), 2);

    Stage::Object("Second").SetActive(true);
    EXPECT_EQ(RedAt(), 8);
    // The replacer comes after the override component on Seal, so its t/plain wins over the 0.8
    // still set on Second.
    Stage::Get<GraphicMaterialReplacer>("Seal").SetEnabled(true);
    EXPECT_EQ(RedAt(), 2);
}

TEST_F(MaterialOverrides, AnAnimationReusesTheCopyUntilTheShaderChanges)
{
    auto& graphic = Stage::Get<Graphic>("Seal");
    const AssetRef<Material> copy = graphic.MaterialForRendering();
    EXPECT_EQ(copy->Name(), "t/plain OVERRIDE");
    // Hidden is inactive, so its _Glow must not reach the copy.
    EXPECT_FALSE(copy->HasProperty("_Glow"));
    Stage::Get<TweenAnimation>("Second").Play();
    stage.StepFor(0.2F);
    // The tween of 0.1 s is over after 0.2 s and rests at its end value of 1, which reads as 10.
    EXPECT_EQ(RedAt(), 10);
    EXPECT_EQ(graphic.MaterialForRendering(), copy);

    // The new material brings another shader, so the old copy no longer fits and rendering has to
    // follow the new one.
    graphic.SetMaterial(MakeAsset<Material>());
    EXPECT_EQ(graphic.MaterialForRendering()->GetShader(), graphic.GetMaterial()->GetShader());
}

TEST_F(MaterialOverrides, AResetTakesTheMaterialsValueOrZeroWithAWarning)
{
    Stage::Get<GraphicPropertyOverrideRange>("Second").ResetPropertyToDefault();
    EXPECT_EQ(RedAt(), 2);
    auto& missing = Stage::Get<GraphicPropertyOverrideColor>("Hidden");
    // The shader declares no _Glow, so there is no default to take: the colour becomes kClear and
    // one warning is logged, even though the object is inactive.
    missing.ResetPropertyToDefault();
    EXPECT_EQ(missing.PropertyValue(), kClear);
    EXPECT_THAT(stage.Log().TakeWarnings(), ElementsAre(HasSubstr("Could not retrieve material default value")));
}

} // namespace
} // namespace test
