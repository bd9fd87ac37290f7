/*
 * Play registers with Story and runs the steps up to the first wait; Advance counts the wait down
 * and goes on. Both rely on RunDueSteps, which ends the cutscene after the last step. Stop also
 * gives back the borrowed camera.
 */
#include "engine/story/cutscene.h"

#include "engine/base/time.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/type.h"
#include "engine/story/story.h"

namespace engine {

void Cutscene::Describe(Type<Cutscene>& type)
{
    type.Field("steps", &Cutscene::_steps)
        .Field("blocksPlay", &Cutscene::_blocksPlay)
        .Field("finished", &Cutscene::finished)
        .Operation("Play", &Cutscene::Play)
        .Operation("Stop", &Cutscene::Stop);
}

void Cutscene::Play()
{
    if (std::exchange(_isRunning, true))
        return;
    _nextStep = 0;
    _secondsToWait = 0;
    _startFrame = Time::Frame();
    Story::Get().Run(*this);
    RunDueSteps();
}

void Cutscene::Stop()
{
    _isRunning = false;
    ReturnCamera();
}

void Cutscene::BorrowCamera(VirtualCameraBase& camera)
{
    ReturnCamera();
    // One that was on already is not borrowed, so the end of the cutscene leaves it on.
    if (camera.IsEnabled())
        return;
    _borrowedCamera = camera;
    camera.SetEnabled(true);
}

void Cutscene::ReturnCamera()
{
    if (const Ref<VirtualCameraBase> camera = std::exchange(_borrowedCamera, nullptr))
        camera->SetEnabled(false);
}

void Cutscene::Advance()
{
    // Play has already run steps in this frame, whose time must not shorten the first wait.
    if (Time::Frame() == _startFrame)
        return;
    _secondsToWait -= Time::Delta();
    RunDueSteps();
}

void Cutscene::RunDueSteps()
{
    while (_isRunning && _secondsToWait <= 0) {
        if (_nextStep == _steps.size()) {
            // Comes before the event, so that a handler may call Play again; the return then
            // leaves the new run alone.
            Stop();
            finished.Raise();
            return;
        }
        // A step that fails is passed over: a cutscene that never ended would lock the player out.
        const CutsceneStep& step = _steps[_nextStep++];
        float seconds = 0;
        Guarded(*this, [&] { seconds = step.begin ? step.begin(*this) : 0; });
        // An authored wait outranks the step's own length: a move of 2 seconds with a wait of 0.5
        // lets the next step start after 0.5.
        _secondsToWait = step.wait.value_or(seconds);
    }
}

} // namespace engine
