#pragma once

#include "engine/ui/standard_input_module.h"

namespace Brackenloft::Core::Input {

/// Lets presses and releases of fingers and of the left mouse button reach one subtree, and swallows all others.
class DisableAllInputExceptForTarget : public engine::PointerInputModule {
public:
    static void Describe(engine::Type<DisableAllInputExceptForTarget>& type);

    void Process() override;
    /// True on desktop systems.
    static bool ShouldIgnoreEventsOnNoFocus();

    /// The pointer of the last press or release that got through, as it was then.
    const engine::PointerEvent& InputPointerEvent() const { return m_InputPointerEvent; }

    engine::Ref<engine::SceneObject> Target;

private:
    void ProcessFilteredPress(const engine::PointerState& pointer);

    engine::PointerEvent m_InputPointerEvent;
};

/// The standard module, which also tells what a pointer is over.
class DefaultInputModuleV2 : public engine::StandardInputModule {
public:
    /// The first that was found running. Until there is one, an error and empty.
    static engine::Ref<DefaultInputModuleV2> instance();

    engine::Ref<engine::SceneObject> ObjectUnderPointer(int pointerId) const { return LastHitOf(pointerId); }
    engine::Ref<engine::SceneObject> ObjectUnderMousePointer() const { return LastHitOf(engine::kMousePointerId); }
};

} // namespace Brackenloft::Core::Input
