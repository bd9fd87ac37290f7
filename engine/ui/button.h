#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A widget that is clicked or tapped.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(Type<Button>& type);

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    Event<> onClick;
};

} // namespace engine
