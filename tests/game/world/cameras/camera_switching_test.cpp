/*
 * Checks who becomes the live camera, with which blend and with what sound, when a switch is asked
 * for in code or set off by a zone. Both switcher singletons sit in one scene with a brain, so a
 * request shows up as enabled flags on the virtual cameras and as the brain's default blend. The
 * sound spy tells a silent switch from an audible one.
 */
#include "engine/camera/camera_brain.h"
#include "game/audio/sound_ids.h"
#include "game/world/cameras/camera_switcher.h"
#include "game/world/cameras/local_camera_manager.h"
#include "tests/support/sound_spy.h"
#include "tests/support/stage.h"

namespace test {
namespace {

class CameraSwitching : public Test {
protected:
    CameraSwitching()
    {
        // Ball carries a 2D and a 3D body, so that it can set off Flat through 2D physics and Deep
        // through 3D physics.
        Stage::Load(R"(
            Eye: {Camera: , CameraBrain: , AudioManager: , CameraSwitcher: }
            Manager: {LocalCameraManager: {_cameraTransitionAudioEvent: UI_UI_Quest_Show}}
            A: {VirtualCamera: }
            B: {VirtualCamera: {enabled: false}}
            Late: {active: false, VirtualCamera: {priority: 0}}
            Ball: {Rigidbody: , SphereCollider: , Rigidbody2D: {bodyType: Kinematic}, CircleCollider2D: }
            Flat: {position: [5, 0], BoxCollider2D: {isTrigger: true}, CameraZoneTrigger: {_cam: B}}
            Deep: {position: [10, 0], BoxCollider: {isTrigger: true}, CameraZoneTrigger: {_cam: A}})");
        // Late is inactive during the load and so isn't among the cameras that a switch turns off.
        // It has to be activated after the load for the first test to show this.
        Stage::Object("Late").SetActive(true);
        stage.Step();
    }

    static VirtualCamera& Shot(const std::string& name) { return Stage::Get<VirtualCamera>(name); }
    static CameraBrain& Brain() { return Stage::Get<CameraBrain>("Eye"); }

    // Returns the name of the camera that the brain shows once the move has had two frames to
    // reach the triggers and the brain.
    std::string LiveAfterMoving(const std::string& mover, float x)
    {
        Stage::Object(mover).SetPosition({x, 0, 0});
        stage.Step(2);
        return Brain().ActiveVirtualCamera()->Owner().Name();
    }

    Stage stage;
    SoundSpy spy;
};

TEST_F(CameraSwitching, EverySwitchWritesItsBlendAndTouchesOnlyTheCamerasOfTheLoad)
{
    // A cut of no length makes no sound. The call below names the same camera again without a
    // blend, and it still writes the default ease-out of half a second and plays the transition
    // sound.
    LocalCameraManager::instance()->SwitchToCamera(Shot("B"), BlendStyle::Cut, 0);
    EXPECT_FALSE(Shot("A").IsEnabled());
    EXPECT_TRUE(Shot("Late").IsEnabled());
    EXPECT_THAT(spy.Take(), IsEmpty());

    LocalCameraManager::instance()->SwitchToCamera(Shot("B"));
    EXPECT_TRUE(Brain().IsLive(Shot("B")));
    EXPECT_THAT(Brain().DefaultBlend(), FieldsAre(BlendStyle::EaseOut, 0.5F));
    EXPECT_THAT(spy.Take(), ElementsAre(SoundEventIds::UI_UI_Quest_Show));

    // B was there at the load, so the next switch has to cope with a camera that has since been
    // destroyed.
    Shot("B").Owner().DestroyImmediately();
    Vesk2::CameraSwitcher::instance()->SwitchToCamera(Shot("Late"));
    EXPECT_TRUE(Vesk2::CameraSwitcher::instance()->IsActiveCamera(Shot("Late")));
    EXPECT_THAT(spy.Take(), IsEmpty());
}

TEST_F(CameraSwitching, AZoneSwitchesForAnythingThatEnters)
{
    EXPECT_EQ(LiveAfterMoving("Ball", 5), "B");
    // Leaving a zone doesn't switch back; B stays live until another zone is entered.
    EXPECT_EQ(LiveAfterMoving("Ball", 0), "B");
    EXPECT_EQ(LiveAfterMoving("Ball", 10), "A");
}

} // namespace
} // namespace test
