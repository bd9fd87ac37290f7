/*
 * Shows the levels as a row of paintings, one in view at a time. GoToLevel is the centre: it opens
 * the canvas, remembers the index, sets the arrows and exit buttons, and moves camera and sound to
 * the painting. OnUpdate then uses the remembered index every frame to decide which painting is
 * shown. Which levels are open is settled once, in OnStarted.
 */
#include "game/frontend/menu_gallery.h"

#include "core/ui/display_objects.h"
#include "game/audio/audio_manager.h"
#include "game/flow/game_manager.h"
#include "game/world/cameras/local_camera_manager.h"

using namespace engine;
using Vesk2::GameManager;

void MenuLevelScreen::Describe(Type<MenuLevelScreen>& type)
{
    type.Field("_cover", &MenuLevelScreen::_cover)
        .Field("_screenAudioName", &MenuLevelScreen::_screenAudioName)
        .Field("_sign", &MenuLevelScreen::_sign)
        .Operation("EnableLevel", &MenuLevelScreen::EnableLevel);
}

void MenuLevelScreen::EnableLevel(bool value)
{
    // The cover is the reverse of the flag: it hides the painting for as long as the level is not
    // enabled.
    _cover->SetActive(!value);
    _isEnabled = value;
}

void Vesk2MenuGallery::Describe(Type<Vesk2MenuGallery>& type)
{
    using Self = Vesk2MenuGallery;
    type.Field("_paintings", &Self::_paintings)
        .Field("_canvas", &Self::_canvas)
        .Field("_leftArrowGallery", &Self::_leftArrowGallery)
        .Field("_rightArrowGallery", &Self::_rightArrowGallery)
        .Field("_exitGalleryButtonLeft", &Self::_exitGalleryButtonLeft)
        .Field("_exitGalleryButtonRight", &Self::_exitGalleryButtonRight)
        .Operation("GoToLastActiveLevel", &Self::GoToLastActiveLevel)
        .Operation("GoToLevel", &Self::GoToLevel)
        .Operation("GoToNextLevel_UE", &Self::GoToNextLevel_UE)
        .Operation("GoToPreviousLevel_UE", &Self::GoToPreviousLevel_UE)
        .Operation("EnableAllLevelsExceptEnding", &Self::EnableAllLevelsExceptEnding);
}

void Vesk2MenuGallery::GoToLastActiveLevel()
{
    // A negative index, such as -1, opens the first painting.
    GoToLevel(std::max(GameManager::instance()->CurrentLevelIndex, 0));
}

void Vesk2MenuGallery::GoToLevel(int index)
{
    Brackenloft::Core::SceneObjectExtensions::SetActiveCheckCanvasDisplay(_canvas->Owner(), true);
    // Set before the range check, so an index outside the row is remembered too: the canvas opens,
    // the buttons and camera stay as they were, and OnUpdate finds no painting to show.
    _indexInGallery = index;
    if (index < 0 || index > LastIndex())
        return;

    // At either end an exit button takes the place of the arrow. With five paintings, index 0 has
    // the left exit and the right arrow, index 2 both arrows, and index 4 the left arrow and the
    // right exit.
    _leftArrowGallery->SetActive(index > 0);
    _exitGalleryButtonLeft->SetActive(index == 0);
    _rightArrowGallery->SetActive(index < LastIndex());
    _exitGalleryButtonRight->SetActive(index == LastIndex());

    const MenuLevelScreen& painting = *_paintings[index];
    // The camera is looked for among the painting's children and used without a check, so each
    // painting needs one.
    LocalCameraManager::instance()->SwitchToCamera(*painting.Owner().GetComponentInChildren<VirtualCamera>());
    AudioManager::instance()->OnEnterFrame(painting.GetFrameAudioName());
}

void Vesk2MenuGallery::EnableAllLevelsExceptEnding()
{
    // Stops before the last painting, which is the ending, and leaves its cover alone.
    for (int index = 0; index < LastIndex(); ++index)
        _paintings[index]->EnableLevel(true);
}

void Vesk2MenuGallery::OnStarted()
{
    // The ending opens only when the unlocked index is exactly the last one. The check for an
    // empty list comes first because back() needs an element.
    if (!_paintings.empty() && GameManager::instance()->UnlockedLevelIndex == LastIndex())
        _paintings.back()->EnableLevel(true);
    // Runs whatever the player has unlocked, so only the ending can start out covered.
    EnableAllLevelsExceptEnding();
}

/// A very wide screen, or the camera on its way, shows more than the painting in view, whose buttons alone work.
void Vesk2MenuGallery::OnUpdate()
{
    const bool isShowing = _canvas->IsShowing();
    // Goes over all the paintings each frame, so GoToLevel need not hide the one it leaves, and
    // closing the canvas turns them all off.
    for (int index = 0; index <= LastIndex(); ++index)
        _paintings[index]->SetShown(isShowing && index == _indexInGallery);
}
