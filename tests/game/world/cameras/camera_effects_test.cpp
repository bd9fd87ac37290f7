/*
 * Checks the components that bend a virtual camera's result or tint a renderer according to what
 * the camera sees. The fixture builds one Eye, with its camera and brain, that outlives later
 * scene loads, so a test loads just its own scene and still measures against that camera. Tinted
 * objects reach it through the data/eye reference, which Eye fills when it is enabled. Each test
 * then steps the stage and reads the transform or colour that comes out.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/feed.h"

namespace test {
namespace {

class CameraEffects : public Test {
protected:
    CameraEffects()
    {
        // The 2:1 window makes a view 10 units high 20 units wide, and the screen portions below
        // are worked out from that.
        Feed::Resize({1000, 500});
        // The asset has to exist before the scene that names it is loaded.
        Stage::AddFile("data/eye.yaml", "type: CameraRef");
        Stage::Load("Eye: {Camera: , CameraBrain: , SetCameraRefWhenEnabled: {_camRef: data/eye}}");
        World::Get().KeepAcrossScenes(Stage::Object("Eye"));
    }

    Stage stage;
};

TEST_F(CameraEffects, ExtensionsHoldOrLimitOnlyTheirOwnAxes)
{
    struct Case {
        const char* extension;
        Vec3 position;
        Vec3 angles;
    };
    for (const auto& [extension, position, angles] : {
             // Unaltered, the shot stands at (11, 22, 3): the wall's (10, 20) plus its own (1, 2,
             // 3). Holding local y at 1 gives 21, while the x value of 9 does nothing because its
             // axis isn't switched on. Clamping to [170, 190] turns a yaw of 200 into 190, but not
             // without apply.
             Case{"VirtualCameraPositionAxisFreezer: {_freezeY: true, _freezeYLocalValue: 1, _freezeXLocalValue: 9}",
                  {11, 21, 3},
                  {10, 200, 30}},
             Case{"VirtualCameraRotationAxisFreezer: {_freezeZ: true, _freezeZLocalValue: 5}",
                  {11, 22, 3},
                  {10, 200, 5}},
             Case{"VirtualCameraAimClamper: {apply: true, _minMaxY: [170, 190]}", {11, 22, 3}, {10, 190, 30}},
             Case{"VirtualCameraAimClamper: {_minMaxY: [170, 190]}", {11, 22, 3}, {10, 200, 30}},
         }) {
        SCOPED_TRACE(extension);
        Stage::Load(fmt::format(R"(
            Sign: {{RotateToFaceCamParallel: }}
            Wall:
              position: [10, 20]
              children: {{Shot: {{position: [1, 2, 3], rotation: [10, 200, 30], VirtualCamera: , {}}}}})",
                                extension));
        stage.Step(2);
        EXPECT_THAT(Stage::Object("Eye").Position(), IsNear(position));
        EXPECT_THAT(Stage::Object("Eye").EulerAngles(), IsNear(angles, 0.01F));
        EXPECT_THAT(Stage::Object("Sign").Forward(), IsNear(Stage::Object("Eye").Forward()));
    }
}

TEST_F(CameraEffects, SpritesAreTintedByDepthOrByTheirShareOfTheView)
{
    // The sprite is 10 by 5 and the view 20 by 10.
    for (const auto& [thing, grey] : {
             // Distance counts along the view axis: depth 3 in [2, 6] gives (3 - 2) / 4 = 0.25
             // whatever x is, and an empty range gives 0 instead of dividing by zero. At x = 10
             // half the sprite is in view, 25 of 200 square units or 0.125, and 0.125 / 0.5 =
             // 0.25. Scaled by 9 it fills the view, and the result is capped at 1.
             std::pair{"position: [7, 0, 3], ColorMultiplyLerpBasedOnOrthoCamDist: {_minMaxDistance: [2, 6],", 0.25F},
             {"position: [0, 0, 3], ColorMultiplyLerpBasedOnOrthoCamDist: {_minMaxDistance: [2, 2],", 0},
             {"position: [10, 0], ColorMultiplyLerpBasedOnScreenPortion: {_ratioForComplete: 0.5,", 0.25F},
             {"scale: 9, ColorMultiplyLerpBasedOnScreenPortion: {_ratioForComplete: 0.5,", 1},
             {"position: [40, 0], ColorMultiplyLerpBasedOnScreenPortion: {", 0},
         }) {
        Stage::Load(fmt::format("Thing: {{SpriteRenderer: {{sprite: {{size: [10, 5], pixelsPerUnit: 1}}}}, {} "
                                "_camRef: data/eye}}}}",
                                thing));
        stage.Step();
        EXPECT_THAT(Stage::Get<SpriteRenderer>("Thing").GetColor(), IsNear(Color{grey, grey, grey})) << thing;
    }
}

TEST_F(CameraEffects, ATintedMeshLeavesTheSharedMaterialAlone)
{
    Stage::Load("Thing: {MeshRenderer: , ColorMultiplyLerpBasedOnOrthoCamDist: {_camRef: data/eye}}");
    stage.Step();
    // The renderer must hold a material of its own by now, since a tint written to the default one
    // would darken every mesh that shares it.
    EXPECT_EQ(Stage::Get<MeshRenderer>("Thing").SharedMaterial()->MainColor(), kBlack);
    EXPECT_EQ(Material::Default()->MainColor(), kWhite);
}

} // namespace
} // namespace test
