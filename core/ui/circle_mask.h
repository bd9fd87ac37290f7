#pragma once

#include "engine/ui/image.h"

namespace Brackenloft::Core {

/// A wipe that closes a circle in on a target, and opens it again. Its panel has a `CanvasDisplayObject`.
class CircleMask : public engine::Component {
public:
    static void Describe(engine::Type<CircleMask>& type);

    engine::Routine SetTargetAndTransitionInAsync(engine::Ref<engine::SceneObject> target, float transitionInRadius);
    void TransitionTo() { StartRoutine(TransitionToAsync()); }
    engine::Routine TransitionToAsync();
    /// Hides the panel once the circle is open.
    void TransitionOut() { StartRoutine(TransitionOutAsync()); }
    engine::Routine TransitionOutAsync();

    /// Centres the circle on where the target is now.
    void OnTargetChanged();

private:
    engine::Routine ShowAndTweenRadius(float radius);

    /// Its material's coordinates run from 0 to 1 over a square of the screen's longer side.
    engine::Ref<engine::Image> _mask;
    engine::Ref<engine::SceneObject> _target;
    float _transitionDuration = 1;
    float _transitionInRadius = 0.2F;
    float _screenHeight = 0;
    float _screenWidth = 0;
};

} // namespace Brackenloft::Core
