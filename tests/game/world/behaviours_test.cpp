/*
 * Tests small scene behaviours one by one, without a level. A test writes a few objects as text,
 * loads them beside a camera, steps the stage for a known time and compares places, angles,
 * colours or events with values worked out from the text. Events go to the recorder on the
 * camera's object. Random ranges are pinned to a single value or to their limits where an exact
 * result is expected, and otherwise just their bounds are checked.
 */
#include "engine/physics/collider_shapes.h"
#include "engine/render/sprite_renderer.h"
#include "game/frontend/global_game_settings.h"
#include "game/world/behaviours/arm.h"
#include "game/world/behaviours/draggable_2d.h"
#include "game/world/behaviours/event_relays.h"
#include "game/world/behaviours/gazes.h"
#include "game/world/behaviours/object_switches.h"
#include "game/world/behaviours/scene_tweens.h"
#include "tests/support/feed.h"

namespace test {
namespace {

class Behaviours : public Test {
protected:
    /// With a camera that shows 72 pixels to the unit.
    static void Load(const std::string& objects)
    {
        // The text of the objects follows directly, so it has to open with a line break and indent
        // its top names as far as Eye.
        Stage::Load(R"(
        Eye: {position: [0, 0, -10], Camera: , SetCameraRefWhenEnabled: {_camRef: data/main_camera}, Recorder: })" +
                    objects);
    }

    // Take empties the recorder, so a check sees just what was noted since the one before.
    static std::vector<std::string> Notes() { return Stage::Get<Recorder>("Eye").Take(); }
    static Vec3 PlaceOf(const std::string& name) { return Stage::Object(name).Position(); }
    static bool IsActive(const std::string& name) { return Stage::Object(name).IsActiveSelf(); }

    // Takes a place in the world at z 0 and feeds the pixel where the main camera shows it, then
    // steps so that the behaviours notice.
    void PointAt(Vec2 world, int frames = 1)
    {
        Feed::MouseMove(Camera::Main()->WorldToScreenPoint({world, 0}));
        stage.Step(frames);
    }

    Stage stage;
};

TEST_F(Behaviours, WithLimitsARockerSwingsBetweenItsEndsTheUpperFirst)
{
    Load(R"(
        Sign:
          rotation: [0, 0, -5]
          RotateZBetweenMinMax:
            _minMaxLocalRotation: [-10, 20]
            _minMaxDurationToRotateBetweenMinMaxRotation: [0.5, 1]
            _minMaxDurationBetweenRotations: 0.2
            _useLimitsMinMaxDuration: true
            _useLimitsMinMaxRotation: true
            OnRotationStarted: {call: Recorder.Note, with: start}
            OnRotationFinished: {call: Recorder.Note, with: finish})");
    // The limits count from the starting angle of -5: up to -5 + 20 = 15, down to -5 - 10 = -15.
    // The upward swing takes 1 second, the downward 0.5, with 0.2 of rest between. Each stop falls
    // 0.1 seconds into a rest: 1.1 after the first swing, then 0.1 + 0.5 + 0.1 = 0.7, then 0.1 + 1
    // + 0.1 = 1.2.
    for (const auto& [seconds, angle] : {std::pair(1.1F, 15), std::pair(0.7F, -15), std::pair(1.2F, 15)}) {
        stage.StepFor(seconds);
        EXPECT_NEAR(SignedDegrees(Stage::Object("Sign").LocalEulerAngles().z), angle, 0.01);
        EXPECT_THAT(Notes(), ElementsAre("start", "finish"));
    }
}

TEST_F(Behaviours, ASliderSwingsAboutWhereItWasLastEnabledAndAFanTakesTheShortWay)
{
    Load(R"(
        Boat:
          PosXBetweenMinMax: {_axis: Y, _minMaxLocalXOffset: [-1, 2], _useLimitsMinMaxPos: true, _delay: 0.5,
                              _minMaxDurationToMoveBetweenMinMaxRotation: 1}
        Fan:
          rotation: [-10, -20, 0]
          StillLife_Fan: {_minMaxWaveRotation: [-5, 5], _minMaxWaveDuration: 0.3, _minMaxLocalYRotation: [-8, 8],
                          _minMaxDurationToRotateBetweenMinMaxRotation: 0.4})");
    // A box used to collect angles instead of places. It begins at the fan's resting angles and
    // grows with every frame.
    Bounds swept{.center = {-10, -20, 0}};
    for (int frame = 0; frame < 60; ++frame) {
        stage.Step();
        const Vec3 angles = Stage::Object("Fan").LocalEulerAngles();
        // Signed angles keep -10 from being read as 350, which would make a small wave look like a
        // full turn.
        swept.Encapsulate({SignedDegrees(angles.x), SignedDegrees(angles.y), 0});
    }
    EXPECT_NEAR(swept.Min().x, -15, 0.1);
    EXPECT_NEAR(swept.Max().x, -5, 0.1);
    // The y angles are drawn at random within 8 degrees to either side, so all that is certain is
    // some movement and a span of at most 16.
    EXPECT_THAT(swept.Size().y, AllOf(Gt(0.1F), Le(16)));
    // Half way up the first swing, from 0 towards 2.
    EXPECT_THAT(PlaceOf("Boat"), IsNear(Vec3(0, 1, 0), 0.1F));

    Stage::Object("Boat").SetActive(false);
    Stage::Object("Boat").SetPosition({7, 7, 0});
    Stage::Object("Boat").SetActive(true);
    // Half a second of delay and one whole swing. This one goes to the lower end, counted from the
    // new place: 7 - 1 = 6.
    stage.StepFor(1.5F);
    EXPECT_THAT(PlaceOf("Boat"), IsNear(Vec3(7, 6, 0), 0.1F));
}

TEST_F(Behaviours, PupilsStayInTheirEyesAndACrowdTurnsAsOne)
{
    Load(R"(
        Near: {position: [0.2, 0]}
        Far: {position: [30, 40]}
        Calm: {Pupil: {CenterEye: Crowd, Target: Near}}
        Wide: {Pupil: {CenterEye: Crowd, Target: Far}}
        Crowd:
          TavrelCrowdControl:
          children:
            DrawnLeft: {SpriteRenderer: , SpriteLookAtTarget1D: }
            DrawnRight: {SpriteRenderer: , SpriteLookAtTarget1D: {_defaultLookRight: true}})");
    const auto flips = [this] {
        stage.Step();
        return std::pair(Stage::Get<SpriteRenderer>("DrawnLeft").FlipX(),
                         Stage::Get<SpriteRenderer>("DrawnRight").FlipX());
    };
    // Far lies to the right of both. The sprite drawn facing left has to flip to look at it, the
    // one drawn facing right does not, and looking away reverses both.
    Stage::Get<TavrelCrowdControl>("Crowd").SetTargetLookAt(Stage::Object("Far"));
    EXPECT_THAT(flips(), Pair(true, false));
    Stage::Get<TavrelCrowdControl>("Crowd").SetTargetLookAway(Stage::Object("Far"));
    EXPECT_THAT(flips(), Pair(false, true));
    // Near is 0.2 away and draws the pupil 0.05 towards it. Far is 50 away in the direction (0.6,
    // 0.8), where the pupil stops at 0.08 from the centre, at (0.048, 0.064).
    EXPECT_THAT(PlaceOf("Calm"), IsNear(Vec3(0.05F, 0, 0)));
    EXPECT_THAT(PlaceOf("Wide"), IsNear(Vec3(0.048F, 0.064F, 0)));
}

TEST_F(Behaviours, ASpriteFlipsAsSoonAsItIsEnabledAndThenAtItsPace)
{
    Load(R"(
        Flipper: {SpriteRenderer: , RandomFlipSpriteX: {_minMaxDurationBetweenFlips: 0.5}})");
    const auto isFlipped = [] { return Stage::Get<SpriteRenderer>("Flipper").FlipX(); };
    // No step has run yet, so this flip comes from enabling alone. The next is due at 0.5 seconds,
    // between the checks at 0.4 and 0.6.
    EXPECT_TRUE(isFlipped());
    stage.StepFor(0.4F);
    EXPECT_TRUE(isFlipped());
    stage.StepFor(0.2F);
    EXPECT_FALSE(isFlipped());

    RandomFlipSpriteX& flipper = Stage::Get<RandomFlipSpriteX>("Flipper");
    // The sprite is unflipped at this point, so enabling it again shows the immediate flip a
    // second time.
    flipper.SetEnabled(false);
    flipper.SetEnabled(true);
    EXPECT_TRUE(isFlipped());
}

TEST_F(Behaviours, AnArmReachesFromItsShoulderToThePointerOrHangsFree)
{
    Load(R"(
        Arm:
          position: [-3, 1]
          LineRenderer: {useWorldSpace: false, startWidth: 0.3, endWidth: 0.5, startColor: "#ff0000", endColor: "#ff0000"}
          Arm: {_lineRenderer: ., _camRef: data/main_camera, _camDistanceToPainting: {value: 10},
                Hand: Hand, HandBase: Wrist, HandBase2: Forearm, Shoulder: Shoulder}
          children:
            Shoulder:
            Hand: {children: {Wrist: {position: [-0.3, 0]}, Forearm: {position: [-0.55, 0]}}})");
    const auto& line = Stage::Get<LineRenderer>("Arm");
    // The line keeps its points in local space, so they are turned into world places before being
    // compared.
    const auto point = [&line](int index) { return line.Owner().TransformPoint(line.GetPosition(index)); };
    // Many frames, because the arm needs time to come to rest at the new place.
    PointAt({3, 2}, 300);
    Stage::SaveShot("rope_arm");
    EXPECT_THAT(PlaceOf("Hand"), IsNear(Vec3(3, 2, -2)));
    EXPECT_THAT(point(0), IsNear(PlaceOf("Wrist")));
    // Point 0 is at the wrist, 34 at the shoulder and 17 in the middle. Both ends are at y 1 or
    // higher while the middle is below 0, so the arm sags like a rope.
    EXPECT_THAT(point(34), IsNear(Vec3(-3, 1, -2), 0.1F));
    EXPECT_LT(point(17).y, 0);
    const Vec2Int elbow(Camera::Main()->WorldToScreenPoint(point(17)));
    EXPECT_EQ(Stage::Capture()->GetPixel(elbow.x, elbow.y), kRed);

    // With no shoulder to hold it, the far end drops.
    Stage::Get<Arm>("Arm").Shoulder = nullptr;
    stage.Step(30);
    EXPECT_LT(point(34).y, -3);
}

TEST_F(Behaviours, ADraggedThingKeepsItsGripAndStaysInItsConfiner)
{
    Load(R"(
        Table: {BoxCollider2D: {size: 4}}
        Cup: {Draggable2D: {_camRef: data/main_camera, _confiner2D: Table}})");
    // The pointer has to be in place before the drag starts, since the grip is measured there.
    // Held 0.5 right of its centre, the cup is at 1 when the pointer is at 1.5.
    PointAt({0.5F, 0});
    Stage::Get<Draggable2D>("Cup").StartDrag();
    PointAt({1.5F, 1});
    EXPECT_THAT(PlaceOf("Cup"), IsNear(Vec3(1, 1, 0)));
    PointAt({7, -1});
    // The table is 4 wide and centred on 0, so the cup stops at its edge, x 2, while y still
    // follows the pointer.
    EXPECT_THAT(PlaceOf("Cup"), IsNear(Vec3(2, -1, 0), 0.02F));
    Stage::Get<Draggable2D>("Cup").StopDrag();
    PointAt({0, 0});
    EXPECT_THAT(PlaceOf("Cup"), IsNear(Vec3(2, -1, 0), 0.02F));
}

TEST_F(Behaviours, AuthoredTweensArriveAndReport)
{
    Load(R"(
        Track: {position: [10, 0], SmoothPath: {waypoints: [[0, 0], [1, 1], [2, 0]]}}
        Gull:
          FollowPathTween: {_spline: Track, _target: Gull, _playOnStart: true, _delay: 0.5,
                            _onFollowPathComplete: {call: Recorder.Note, with: landed}}
        Moth:
          TweenAnimation: {property: position}
          RandomIntervalTweenReplay: {_minMaxInterval: 1, _toMin: [5, 5, 0], _toMax: [6, 6, 0], _delayBetweenAnimationsMinMax: 1}
        Lamp:
          SpriteRenderer:
          SetSpriteColorHelper:
          SetShaderFloatHelper: {_varName: _Glow}
          AnimateFloat: {_from: 1, _to: 3, _duration: 0.5, _loops: 2, _loopType: Incremental, _animateOnStart: true,
                         _onUpdate: {call: SetShaderFloatHelper.SetShaderFloat}, _onComplete: {call: Recorder.Note, with: lit}}
          AnchorToViewport: {enabled: false, _camRef: data/main_camera}
          ViewportAnchorAnimator: {_anchorToViewport: ., _viewportAnchorAnimDatas: [{anchor: [1, 0.5], pivot: [0, 1]}]})");
    stage.Step(5);
    // Restarts an animation that is already running. The first run must not report, hence the
    // single "lit" below.
    Stage::Get<AnimateFloat>("Lamp").StartOrRestart();
    Stage::Get<SetSpriteColorHelper>("Lamp").SetShadow(0.75F);
    Stage::Get<ViewportAnchorAnimator>("Lamp").UE_Pos1();
    // There is data for one position, so asking for the second has to leave the first in force.
    Stage::Get<ViewportAnchorAnimator>("Lamp").UE_Pos2();
    stage.StepFor(1.6F);

    EXPECT_THAT(Notes(), ElementsAre("lit", "landed"));
    // Waypoints count from the track: 10 + 2 = 12.
    EXPECT_THAT(PlaceOf("Gull"), IsNear(Vec3(12, 0, 0)));
    // Incremental loops add up: the first goes from 1 to 3, the second from 3 to 5.
    EXPECT_FLOAT_EQ(Stage::Get<Renderer>("Lamp").SharedMaterial()->GetFloat("_Glow"), 5);
    EXPECT_THAT(Stage::Get<SpriteRenderer>("Lamp").GetColor(), IsNear(kWhite * 0.25F));
    EXPECT_EQ(Stage::Get<AnchorToViewport>("Lamp").Anchor(), Vec2(1, 0.5F));
    EXPECT_EQ(Stage::Get<AnchorToViewport>("Lamp").Pivot(), Vec2(0, 1));
    const Vec3 firstPerch = PlaceOf("Moth");
    EXPECT_THAT(firstPerch, IsNear(Vec3(5.5F, 5.5F, 0), 0.5F));
    stage.StepFor(1);
    EXPECT_NE(PlaceOf("Moth"), firstPerch);
}

TEST_F(Behaviours, SwitchesAndRelaysWireAScene)
{
    // Set before Load, so that Scream finds the setting off when it comes up and hides.
    GlobalGameSettings::Instance().EnableTriggeringSounds = false;
    Load(R"(
        Lever:
          ToggleEvents: {_event1: {call: DelayedEvent.DelayedEvent_UE}, _event2: {call: DebugLog.UE_DebugLog, with: back}}
          DelayedEvent: {_delay: 1, _callback: {call: SwitchSceneObjectActive.SwitchSceneObject}}
          SwitchSceneObjectActive: {_sceneObject1: Shut, _sceneObject2: Open}
          ActiveConstraint: {_source: Open, _target: Light}
          DebugLog:
        Shut:
        Open: {active: false, AutoHide: {_timeBeforeHide: 1}}
        Light: {EnabledEvent: {_event: {call: Recorder.Note, with: light}}}
        Scream: {SensitiveContentVisibility: }
        Board:
          SpriteRenderer: {sprite: {pixelsPerUnit: 0.5}}
          BoxCollider:
          MatchBoxColliderSizeToSpriteSize: {_offset: [1, 0]})");
    // The switch follows after the delay of 1 second, between the checks at 0.9 and 1.1. Open then
    // hides itself after another second, and Light goes with it.
    Stage::Get<ToggleEvents>("Lever").Toggle();
    stage.StepFor(0.9F);
    EXPECT_TRUE(IsActive("Shut") && !IsActive("Light") && !IsActive("Scream"));
    stage.StepFor(0.2F);
    EXPECT_TRUE(!IsActive("Shut") && IsActive("Light"));
    stage.StepFor(1);
    EXPECT_FALSE(IsActive("Light"));
    // Light is noted twice: it comes up active with the scene before the constraint turns it off,
    // and again at the switch.
    EXPECT_THAT(Notes(), ElementsAre("light", "light"));
    Stage::Get<ToggleEvents>("Lever").Toggle();
    EXPECT_THAT(stage.Log().TakeInfos(), Contains("back"));
    // The offset is added to the sprite's size, so a width of 2 becomes 3 and the height stays 2.
    EXPECT_EQ(Stage::Get<BoxCollider>("Board").Size(), Vec3(3, 2, 0.1F));
}

TEST_F(Behaviours, ThePointillistEffectRepaintsItsTextureInDabs)
{
    // Loads directly, because the fixture's Load brings an Eye of its own and the effect has to
    // sit on the camera's object.
    Stage::Load(R"(
        Eye:
          Camera:
          PointillizeTest: {_computeShader: shaders/pointillize, _srcTexture: {size: [160, 88], color: "#0000ff"},
                            _srcTextureResolutionMultiplier: 2, _radius: [2, 6], _RandomMinMax: [-0.2, 0]})");
    Stage::SaveShot("pointillize");
    const std::vector<Color> pixels = Stage::Capture()->GetPixels();
    // The cast makes this a fraction instead of an integer division.
    const auto shareOf = [&pixels](auto isKind) {
        return static_cast<double>(std::count_if(pixels.begin(), pixels.end(), isKind)) / pixels.size();
    };
    // The source is plain blue. Much of it has to stay blue, while the strong red counted next can
    // come from the dabs alone.
    EXPECT_GT(shareOf([](Color pixel) { return pixel.r < 0.1F && pixel.b > 0.75F; }), 0.4);
    EXPECT_GT(shareOf([](Color pixel) { return pixel.r > 0.9F; }), 0.03);
    EXPECT_THAT(stage.Log().TakeInfos(), Contains("sRGB:true").Times(1));
}

} // namespace
} // namespace test
