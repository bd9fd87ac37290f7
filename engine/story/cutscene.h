#pragma once

#include "engine/scene/component.h"
#include "engine/story/cutscene_step.h"

namespace engine {

class VirtualCameraBase;

/// An authored list of steps that run one after another. The game state is `Cutscene` meanwhile.
/// A derived component declares `type.Base<Cutscene>()`, and is free to use every life-cycle step.
class Cutscene : public Component {
public:
    static void Describe(Type<Cutscene>& type);

    /// Runs the steps up to the first wait and returns. Its object need not be active. Nothing while it is running.
    void Play();
    /// Leaves out the steps that are still to come, and `finished`.
    void Stop();

    /// Enables a camera until the cutscene ends or borrows another; the view then goes back to the one before.
    void BorrowCamera(VirtualCameraBase& camera);

    bool IsRunning() const { return _isRunning; }
    bool IsBlockingPlay() const { return _isRunning && _blocksPlay; }

    /// After the last step, when it no longer holds the game state.
    Event<> finished;

private:
    friend class Story;

    void Advance();
    void RunDueSteps();
    void ReturnCamera();

    std::vector<CutsceneStep> _steps;
    bool _blocksPlay = true;

    bool _isRunning = false;
    size_t _nextStep = 0;
    float _secondsToWait = 0;
    uint64_t _startFrame = 0;
    Ref<VirtualCameraBase> _borrowedCamera;
};

} // namespace engine
