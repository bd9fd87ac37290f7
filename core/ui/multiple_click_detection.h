#pragma once

#include "engine/base/event.h"
#include "engine/ui/pointer_event.h"

/// Tells single, double and triple clicks on its object apart.
class EvenSystemMultipleClickDetection : public engine::Component {
public:
    static void Describe(engine::Type<EvenSystemMultipleClickDetection>& type);

protected:
    void OnStarted() override;

private:
    void OnClick(const engine::PointerEvent& event);
    engine::Routine DelayedClick(const engine::Event<>* event);

    /// How long after a click the next one still counts.
    float timeLimit = 0.25F;
    engine::PointerButton button = engine::PointerButton::Left;
    engine::Event<> onAtLeastOneClick;
    engine::Event<> onSingleClick;
    engine::Event<> onDoubleClick;
    engine::Event<> onTripleClick;
    int clickCount = 0;
    engine::RoutineHandle delayedClick;
};
