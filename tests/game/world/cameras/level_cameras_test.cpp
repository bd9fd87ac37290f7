/*
 * Checks the cameras of a playable level against the avatar that walks in it: zooming halts the
 * walk, two extensions turn the avatar's place into framing or yaw, and a volume reacts to the
 * avatar but not to other bodies. The tests start the level, put the avatar somewhere and read the
 * main camera.
 */
#include "game/world/cameras/local_camera_manager.h"
#include "game/world/cameras/pinch_zoom_virtual_camera.h"
#include "tests/game/world/small_level.h"

namespace test {
namespace {

class LevelCameras : public SmallLevel {
protected:
    /// Adds a camera under a parent at x = 2, and cuts to it.
    void BeginWith(const std::string& components)
    {
        Begin(fmt::format("Rig: {{position: [2, 0], children: {{Shot: {{rotation: [10, 0, 0], {}}}}}}}", components));
        // The cut leaves no blend running, which would mix the earlier camera into the values that
        // are measured.
        LocalCameraManager::instance()->SwitchToCamera(Stage::Get<VirtualCamera>("Shot"), BlendStyle::Cut);
    }

    static SceneObject& Eye() { return Camera::Main()->Owner(); }
};

TEST_F(LevelCameras, ZoomingStopsTheWalkAndIsOnlyForLevels)
{
    Begin();
    HoldAt(kJetty);
    Feed::MouseDown(MouseButton::Right);
    stage.Step(5);
    const Vec3 stoppedAt = AvatarPosition();
    stage.StepFor(1);
    EXPECT_EQ(AvatarPosition(), stoppedAt);

    // The hold at the jetty isn't given again, so the walk has to resume by itself once the zoom
    // ends.
    Feed::MouseUp(MouseButton::Right);
    stage.StepFor(1.5F);
    EXPECT_GT(AvatarPosition().x, stoppedAt.x + 1);
    EXPECT_THAT(Eye().Position(), IsNear(Vec3(0, 0, -10)));

    Game().ShowAbout();
    WaitForScene("StartMenu");
    EXPECT_FALSE(Game().pinchZoomCamera->IsEnabled());
}

TEST_F(LevelCameras, FramingShiftsWithTheAvatarAndKeepsThePaintingsHeight)
{
    BeginWith("VirtualCamera: {follow: Avatar}, FramingTransposer: {damping: 0},"
              "VirtualCameraOffsetToPaintingCenter: ,"
              "VirtualCameraScreenXFromPlayer: {_screenXMinMax: [0.3, 0.7], _remapRange: [-2, 2]}");
    // The avatar's offset from the rig at x = 2 is mapped from [-2, 2] to [0.3, 0.7]. At x = 1 the
    // offset is -1, a quarter of the way, which gives 0.4; at x = 5 the offset of 3 is held at 2,
    // which gives 0.7. The avatar stands at y = -2, yet height 0 stays in the middle of the view.
    for (const auto& [x, screenX] : {std::pair{2.0F, 0.5F}, {1, 0.4F}, {5, 0.7F}}) {
        StandAt({x, -2, 0});
        EXPECT_THAT(Camera::Main()->WorldToViewportPoint({x, 0, 0}), IsNear(Vec3(screenX, 0.5F, 10)));
    }
}

TEST_F(LevelCameras, TheYawFollowsTheAvatarAndThePitchStays)
{
    BeginWith("VirtualCamera: , VirtualCameraYawFromPlayer: {_minMaxRot: [0, 40], _remapRange: [-2, 2]}");
    StandAt({3, -2, 0});
    // An offset of 3 - 2 = 1 lies three quarters along [-2, 2], so the yaw is 0.75 * 40 = 30.
    EXPECT_THAT(Eye().EulerAngles().y, FloatNear(30, 0.01F));
    EXPECT_THAT(Eye().EulerAngles().x, FloatNear(10, 0.01F));
}

TEST_F(LevelCameras, AVolumeSwitchesOnlyForTheAvatar)
{
    Begin("Close: {VirtualCamera: {enabled: false}, CameraSwitcher: },"
          "Volume: {position: [0, -3], BoxCollider: {isTrigger: true}, CameraVolumeTrigger: {_cam: Close}},"
          "Crab: {position: [0, -3], Rigidbody: , SphereCollider: {radius: 0.1}}");
    const auto& close = Stage::Get<VirtualCamera>("Close");
    // Crab has lain in the volume since the start, so a trigger that took any body would have
    // enabled the camera by now.
    EXPECT_FALSE(close.IsEnabled());
    StandAt({0, -3, 0});
    EXPECT_TRUE(close.Brain()->IsLive(close));
}

} // namespace
} // namespace test
