#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Makes a graphic on an overlay canvas a cursor: keeps its object at the pointer that was used last.
class PointerFollower : public Component {
public:
    static void Describe(Type<PointerFollower>& type);

private:
    void OnLateUpdate() override;

    /// Hides the graphic unless the pointer is one that code drives, for which the system shows no cursor.
    bool _virtualOnly = false;
};

} // namespace engine
