#pragma once

#include "engine/ui/pointer_input_module.h"

namespace engine {

/// Serves fingers, the mouse with its three buttons and wheel, and the enter key. Losing focus cancels a press.
class StandardInputModule : public PointerInputModule {
public:
    void Process() override;

private:
    void ProcessMouse(const Mouse& mouse);
};

} // namespace engine
