#pragma once

#include "engine/ui/canvas_group.h"

namespace Brackenloft::Core {

/// A panel with an animation, shown while something loads.
class LoadingScreen : public engine::Component {
public:
    static void Describe(engine::Type<LoadingScreen>& type);

    bool IsActive() const { return Owner().IsActiveSelf(); }
    void Show();

    // Both do all their work within the call, and return a routine that has nothing left to wait for.

    engine::Routine FadeIn(const std::function<void()>& callback);
    engine::Routine FadeOut(const std::function<void()>& startCallback);

private:
    engine::Ref<engine::CanvasGroup> _loadingScreen;
    engine::Ref<engine::SceneObject> _loadingAnimation;
};

} // namespace Brackenloft::Core
