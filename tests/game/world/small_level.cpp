/*
 * Builds a two-painting level as YAML text and runs the game on it. The constants are glued
 * together with the test's own entries in Launch, which registers the files, renews the sound spy
 * and then starts the given scene. Begin goes through BeginEntrance to that point and on until the
 * player has control, while QuitAndContinue launches the menu instead and continues from there.
 * The extras are kept between launches, so a continued game finds the same level that was begun.
 */
#include "tests/game/world/small_level.h"

#include "engine/render/camera.h"

namespace test {
namespace {

// Stays inactive unless the user of the template says otherwise; in kLevel Walking alone does so.
// The events are noted on the avatar's own Recorder, apart from the Journal's notes.
constexpr const char* kVariant = R"(
parameters: {active: false}
active: $active
Animator: {controller: {states: {Only: {clip: {length: 0.5}}}}}
MoveNavMeshAgentOnClick:
  agent: Avatar
  _holdToMove: true
  _move: <Pointer>/press
  _camDistanceToPainting: data/cam_distance_to_painting
  _onIdleBack: {call: Recorder.Note, target: Avatar, with: back}
  _onMoveRight: {call: Recorder.Note, target: Avatar, with: right}
  _onMoveRightUp: {call: Recorder.Note, target: Avatar, with: right up}
  _onMoveRightDown: {call: Recorder.Note, target: Avatar, with: right down}
  _onMoveLeft: {call: Recorder.Note, target: Avatar, with: left}
  _onMoveLeftUp: {call: Recorder.Note, target: Avatar, with: left up}
  _onMoveLeftDown: {call: Recorder.Note, target: Avatar, with: left down}
  _onPlayerReleaseTap: {call: Recorder.Note, target: Avatar, with: release}
children: {Head: {position: [0, 2], PlayerOverheadUIDummy: }})";

// The name serves as guid and also ends the notes, so entering the shore for the first time reads
// "first in shore". The trigger is 20 wide and centred, so the sea at x 300 spans 290 to 310.
constexpr const char* kPainting = R"(
parameters: {name: required}
Painting:
  guid: $name
  OnEnterScreenFirstTimeEvent: {call: Recorder.Note, target: Journal, with: "first in ${name}"}
  OnEnterScreenEvent: {call: Recorder.Note, target: Journal, with: "again in ${name}"}
  OnExitScreenEvent: {call: Recorder.Note, target: Journal, with: "out of ${name}"}
NavMeshSurface: {outlines: ["0,500 1600,850"]}
SortingMap: {scale: {500: 0.5, 750: 1}}
BoxCollider: {size: [20, 10, 2], isTrigger: true}
OnPlayerEnterExitFrame:
  _onTriggerEnterGO: {call: LevelManager.OnEnterScreen_UE, target: Level}
  _onTriggerExitGO: {call: LevelManager.OnExitScreen_EU, target: Level}
children: {View: {position: [0, 0, -10], VirtualCamera: }})";

// The text ends in a comma, so further entries can follow directly. Children's positions are
// relative to their painting: Landing at -6 in the sea lies at 300 - 6 = 294, which is kLanding in
// the header. Move one and the other must follow.
constexpr const char* kLevel = R"(
  Journal: {Recorder: },
  Overlay: {template: templates/quests/hud},
  Level: {LevelManager: {levelSoundData: data/sound/intro, _questsContainer: Overlay/Quests}, LocalCameraManager: },
  Avatar: {
    position: [-5, -3],
    Player: {_agent: Avatar},
    PlayerControllerIntro: {_activePlayerGFX: Walking, _playerNormal: Walking, _playerOutOfGrave: Rising,
                            _playerPortalIn: Leaving, _playerBoatRight: Rowing},
    NavMeshAgent: , SortingMapFollower: , Recorder: ,
    Rigidbody: , SphereCollider: {radius: 0.1}, Rigidbody2D: {bodyType: Kinematic}, CircleCollider2D: {radius: 0.1},
    children: {Walking: {template: test/variant, with: {active: true}}, Rising: {template: test/variant},
               Leaving: {template: test/variant}, Rowing: {template: test/variant}}},
  Sea: {
    template: test/painting, with: {name: sea}, position: [300, 0],
    Painting: {sceneIndex: 2, _entryCutscene: Sea, _playOnceEntry: true},
    Cutscene: {steps: [{wait: 0.5}]},
    children: {
      Landing: {position: [-6, -3], Marker: },
      Portal: {position: [6, -3], rotation: [0, 0, 180], Marker: , BoxCollider: {isTrigger: true},
               CompleteLevelTrigger: {_playerExitAnimStartPos: Portal}}}},
  Shore: {
    template: test/painting, with: {name: shore},
    Painting: {sceneIndex: 1, _exitCutscene: Shore},
    Cutscene: {steps: [{wait: 0.5}]},
    children: {
      Start: {position: [-6, -3], PlayerStart: {_introCutscenePlayerController: OutOfGrave}},
      Jetty: {position: [7, -3], BoxCollider2D: {isTrigger: true}, ScreenTransitionTrigger: {
        _playerDestination: Landing, _transDirection: Right,
        _onTransitionStarted: {call: PlayerControllerIntro.SwitchToPlayerBoatRight, target: Avatar},
        _onTransitionCompleted: {call: Recorder.Note, target: Journal, with: landed}}}}},
)";

} // namespace

void SmallLevel::Begin(std::string extras)
{
    BeginEntrance(std::move(extras));
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_TRUE(stage.StepUntil([] { return Controller().CanControl(); }));
    stage.Step();
}

void SmallLevel::BeginEntrance(std::string extras)
{
    // Stored rather than passed on, because QuitAndContinue launches again without being given
    // them.
    _extras = std::move(extras);
    Launch("Intro");
}

void SmallLevel::QuitAndContinue()
{
    stage.Restart();
    Launch("StartMenu");
    // Continues by a direct call, without pressing a button of the menu.
    Game().ContinueGame_UE();
    WaitForScene("Intro");
}

void SmallLevel::WaitForScene(const std::string& name)
{
    ASSERT_TRUE(stage.StepUntil([&name] { return World::Get().ActiveSceneName() == name; }));
}

void SmallLevel::StandAt(Vec3 position)
{
    Controller().Teleport(position, true);
    stage.Step(3);
}

void SmallLevel::HoldAt(Vec3 point)
{
    // The move comes first so that the press lands on the point. The button stays down, and the
    // point is not followed if the camera moves later.
    Feed::MouseMove(Camera::Main()->WorldToScreenPoint(point));
    Feed::MouseDown();
}

std::vector<std::string> SmallLevel::Buttons()
{
    std::vector<std::string> names;
    // Buttons under a hidden parent are left out too, and the names keep the order of the
    // children.
    for (const auto& button : Game().OverheadUI()->Children())
        if (button->IsActiveInHierarchy())
            names.push_back(button->Name());
    return names;
}

void SmallLevel::PressButton()
{
    Feed::Press(stage, PadControl::RightShoulder);
}

std::vector<std::string> SmallLevel::Notes(const std::string& object)
{
    return Stage::Get<Recorder>(object).Take();
}

int SmallLevel::TimesHeard(SoundId sound)
{
    // Takes the starts of all sounds, not just of this one, and counts the matches.
    const std::vector<SoundId> started = _sounds->Take();
    return static_cast<int>(std::count(started.begin(), started.end(), sound));
}

void SmallLevel::Launch(const std::string& scene)
{
    Stage::AddFile("test/variant.yaml", kVariant);
    Stage::AddFile("test/painting.yaml", kPainting);
    for (const Vesk2Scenes other : EnumValues<Vesk2Scenes>())
        if (other != realScene)
            Stage::AddFile(fmt::format("scenes/{}.yaml", EnumName(other)), "objects:");
    // Added after the loop, so that an empty scene never has the last word on this path.
    Stage::AddFile("scenes/Intro.yaml", "objects: {" + (kLevel + _extras) + "}");
    // Replaces the spy of an earlier launch, and does so before the start so that sounds of the
    // first frames are heard.
    _sounds.emplace();
    stage.Start(scene);
    // Set on the running game, hence after the start and anew at each launch. A fixed speed keeps
    // walking times independent of the paintings' sorting maps.
    Game().UseSortingMapForSpeed = false;
    Game().DefaultPlayerSpeed = 4;
}

} // namespace test
