/*
 * Provides the debug keys and the camera modes for recording footage. OnUpdate calls
 * HandleDebugInput and then HandlePortraitModeCamera while keyboard debugging is on. Camera
 * changes go through SetGameCamMode, which switches _portraitCam between the avatar and the
 * playfield dummy and records the mode in _gameCamMode. Portrait mode is kept separately in
 * _portraitMode, and it decides which mode the cycle returns to. When a scene unloads, the camera
 * mode falls back to Normal.
 */
#include "game/flow/game_manager.h"

#include "core/cameras/simple_zoom_camera.h"
#include "core/cameras/virtual_camera_helpers.h"
#include "core/foundation/extensions.h"
#include "engine/base/time.h"
#include "engine/camera/camera_body.h"
#include "engine/input/polling.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_loader.h"
#include "engine/window/screen.h"
#include "game/world/avatar/player_controller.h"
#include "game/world/cameras/avatar_framing.h"
#include "game/world/cameras/pinch_zoom_virtual_camera.h"

using namespace engine;
using BL::Core::VirtualCameraHelpers::GetActiveVirtualCamera;

namespace Vesk2 {
namespace {

constexpr float kPortraitAspect = 9.0F / 16;
/// How far a virtual camera stands from its painting.
constexpr float kPlayfieldDepth = 10;

// Saves the screen under Screenshots, in a folder for the active scene. The window size is part of
// the name, so each size has its own count: the first picture of a scene called Dunes at 1920 by
// 1080 is Vesk2_Dunes_1920x1080_01.png.
void TakeScreenshot()
{
    const std::string& scene = World::Get().ActiveSceneName();
    const std::filesystem::path folder = std::filesystem::path("Screenshots") / scene;
    std::filesystem::create_directories(folder);
    const auto numbered = [&](int number) {
        return folder / fmt::format("Vesk2_{}_{}x{}_{:02}.png", scene, Screen::Width(), Screen::Height(), number);
    };
    // Takes the first free number, so earlier pictures are kept and a deleted one leaves a gap
    // that is filled again. From 100 on the number simply grows wider.
    int number = 1;
    while (std::filesystem::exists(numbered(number)))
        ++number;
    Graphics::SavePng(*Graphics::CaptureScreen(), numbered(number));
}

} // namespace

// Called from Describe, and kept here so that the recording members are listed beside the code
// that uses them.
void GameManager::DescribeDebugging(Type<GameManager>& type)
{
    type.Field("_portraitCam", &GameManager::_portraitCam)
        .Field("_portraitTransposerScreenLeftRight", &GameManager::_portraitTransposerScreenLeftRight)
        .Field("_portraitScreenXLerpSpeed", &GameManager::_portraitScreenXLerpSpeed)
        .Field("_toggleGameUIEvent", &GameManager::_toggleGameUIEvent)
        .Field("_toggleOverlayUIEvent", &GameManager::_toggleOverlayUIEvent)
        .Field("_toggleMobileRecordingEvent", &GameManager::_toggleMobileRecordingEvent)
        .Field("_showGameUIEvent", &GameManager::_showGameUIEvent)
        .Operation("ToggleUI", &GameManager::ToggleUI)
        .Operation("ToggleOverlayMenu", &GameManager::ToggleOverlayMenu)
        .Operation("ToggleMobileRecording", &GameManager::ToggleMobileRecording)
        .Operation("ShowGameUI", &GameManager::ShowGameUI)
        .Operation("OnEnterScreen_UE", &GameManager::OnEnterScreen_UE)
        .Operation("MakeCamFollowPlayer", &GameManager::MakeCamFollowPlayer)
        .Operation("MakeCamFollowDummy", &GameManager::MakeCamFollowDummy);
}

void GameManager::OnEnterScreen_UE(SceneObject& screen)
{
    if (_portraitMode)
        _portraitCam->Owner().SetRotation(LookRotation(screen.Forward()));
}

void GameManager::MakeCamFollowPlayer(VirtualCamera& camera)
{
    // Asking for the instance where there is no avatar would make an empty one.
    camera.SetFollow(IsInLevel() ? &PlayerController::instance()->Owner() : nullptr);
}

void GameManager::MakeCamFollowDummy(VirtualCamera& camera) const
{
    camera.SetFollow(_playfieldDummy);
}

// The checks are independent, so several keys can act in one frame. Only the reload also asks for
// Ctrl.
void GameManager::HandleDebugInput()
{
    if (Poll::WasPressed(Key::P))
        TogglePortraitMode();
    if (Poll::WasPressed(Key::C))
        Debug_IterateCameraMode();
    if (Poll::WasPressed(Key::F))
        SetPlayFieldDummyPosToMouseWorld();
    // Force overrules the setting that switches saving off, but Save still acts only inside a
    // level.
    if (Poll::WasPressed(Key::S))
        Save(true);
    if (Poll::WasPressed(Key::L))
        LoadActiveLevel();
    if (Poll::WasPressed(Key::U))
        ToggleUI();
    if (Poll::WasPressed(Key::O))
        ToggleOverlayMenu();
    if (Poll::WasPressed(Key::M))
        ToggleMobileRecording();
    if (Poll::WasPressed(Key::H))
        TakeScreenshot();
    if (Poll::WasPressed(Key::R) && Poll::IsCtrlHeld())
        ReloadScene();
}

// Finds the level whose scene is active and continues it from its save, even if loading is
// switched off. In a scene that is not in _levels, such as the menu, the key does nothing.
void GameManager::LoadActiveLevel()
{
    for (const Vesk2Scenes level : _levels)
        if (Vesk2ScenesExtensions::Name(level) == World::Get().ActiveSceneName()) {
            Load(level, true);
            return;
        }
}

void GameManager::ReloadScene()
{
    // Loading goes straight to the scene loader, so the check that a load is not already running
    // has to be made here.
    if (!IsChangingScene())
        SceneLoader::Get().LoadAsync(World::Get().ActiveSceneName());
}

void GameManager::TogglePortraitMode()
{
    _portraitMode = !_portraitMode;
    // Leaving portrait mode passes the window's own aspect, which gives a ratio of 1 and so the
    // full viewport. ForceAR also pins the camera's aspect, which is why ResetAspect must come
    // after it.
    ForceAR(_portraitMode ? kPortraitAspect : Screen::Aspect());
    // The whole window again, whatever shape it is given later.
    if (!_portraitMode)
        _cam->ResetAspect();
    pinchZoomCamera->SetEnabled(!_portraitMode);
    ShowGameUI(!_portraitMode);
    SetGameCamMode(_portraitMode ? GameCamMode::FollowPlayer : GameCamMode::Normal);
}

// Fits the largest centred viewport of the given aspect into the window. In a 16:9 window a 9:16
// aspect gives a ratio of about 3.16, so the view is 0.316 wide and runs from 0.342 to 0.658 at
// full height. In a window narrower than the aspect the ratio is below 1, and the height shrinks
// instead.
void GameManager::ForceAR(float aspect)
{
    const float ratio = Screen::Aspect() / aspect;
    const Vec2 size = ratio < 1 ? Vec2(1, ratio) : Vec2(1 / ratio, 1);
    _cam->SetAspect(aspect);
    _cam->SetViewportRect(Rect::FromCorners(0.5F - size / 2.0F, 0.5F + size / 2.0F));
}

// Outside portrait mode the cycle is Normal, FollowPlayer, FollowDummy and back to Normal. In
// portrait mode it alternates between the two follow modes, since Normal would switch the portrait
// camera off.
void GameManager::Debug_IterateCameraMode()
{
    using enum GameCamMode;
    if (_gameCamMode == FollowDummy)
        SetGameCamMode(_portraitMode ? FollowPlayer : Normal);
    else
        SetGameCamMode(_gameCamMode == Normal ? FollowPlayer : FollowDummy);
}

void GameManager::SetGameCamMode(GameCamMode camMode)
{
    if (camMode == GameCamMode::Normal)
        _portraitCam->Owner().SetActive(false);
    else if (camMode == GameCamMode::FollowPlayer)
        StartFollowingPlayer();
    else if (camMode == GameCamMode::FollowDummy)
        StartFollowingDummy();
    else
        throw ArgumentOutOfRange("camMode", camMode);
    // Recorded last, so a rejected mode such as Max leaves the old value in place.
    _gameCamMode = camMode;
}

void GameManager::StartFollowingPlayer()
{
    SceneObject& object = _portraitCam->Owner();
    // Where there is no avatar to go to, it shows what was showing.
    object.SetPosition(_cam->Owner().Position());
    // StartFollowingDummy does not activate the camera itself. It relies on FollowPlayer having
    // come first, as it does in the cycle of Debug_IterateCameraMode.
    object.SetActive(true);
    object.GetComponent<SimpleZoomCamera>()->ZoomOutMax();
    // Added only if absent, so entering this mode repeatedly does not pile up components.
    // StartFollowingDummy removes it again.
    Brackenloft::Core::Extensions::GetOrAddComponent<VirtualCameraOffsetToPaintingCenter>(object);
    MakeCamFollowPlayer(*_portraitCam);
}

void GameManager::StartFollowingDummy()
{
    // Puts the framing back to the middle without an offset, so that the dummy sits at the centre
    // of the view. The centring on the painting has to go as well, or it would go on shifting the
    // camera.
    if (const Ref<FramingTransposer> framing = _portraitCam->GetComponent<FramingTransposer>()) {
        framing->SetScreenX(0.5F);
        framing->SetTrackedObjectOffset(Vec3(0));
    }
    if (const auto centring = _portraitCam->GetComponent<VirtualCameraOffsetToPaintingCenter>())
        centring->Destroy();
    // The dummy is moved to the pointer before the camera starts to follow it, so the view does
    // not head for its previous place first.
    SetPlayFieldDummyPosToMouseWorld();
    MakeCamFollowDummy(*_portraitCam);
}

/// What the debug camera follows goes with the scene, and the next level would take that camera for one of its own.
void GameManager::LeaveDebugCameraMode()
{
    // In Normal mode there is nothing to undo, and _portraitCam is left untouched.
    if (_gameCamMode != GameCamMode::Normal)
        SetGameCamMode(GameCamMode::Normal);
}

void GameManager::HandlePortraitModeCamera()
{
    // IsInLevel is tested before the avatar's instance is used further down, because outside a
    // level there is none to ask.
    if (!_portraitMode || _gameCamMode != GameCamMode::FollowPlayer || !IsInLevel())
        return;
    const Ref<VirtualCamera> camera = GetActiveVirtualCamera();
    const Ref<FramingTransposer> framing = camera ? camera->GetComponent<FramingTransposer>() : nullptr;
    if (!framing)
        return;
    const Vec2 places = _portraitTransposerScreenLeftRight;
    const float target = PlayerController::instance()->IsFacingRight() ? places.y : places.x;
    // Covers a fraction of the remaining distance each frame, so the avatar glides to its new
    // place when it turns. With a speed of 1 and a frame of 0.02 seconds, going from 0.5 towards
    // 0.7 gives 0.504. As both places default to 0.5, nothing shifts until they are set.
    framing->SetScreenX(Lerp(framing->ScreenX(), target, Time::Delta() * _portraitScreenXLerpSpeed));
}

void GameManager::SetPlayFieldDummyPosToMouseWorld()
{
    // With a virtual camera active, the point is taken at the painting's distance from it, so the
    // dummy lands on the painting under the pointer.
    const float depth = GetActiveVirtualCamera() ? kPlayfieldDepth : 0;
    _playfieldDummy->SetPosition(_cam->ScreenToWorldPoint({Poll::PointerPosition(), depth}));
}

} // namespace Vesk2
