#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

/// Keeps the avatar from covering what a mended tear has brought to light: she comes back from the stitching where she
/// left, which is usually right in front of it. She is moved once, while the loading screen still hides her.
class StepAside : public engine::Component {
public:
    static void Describe(engine::Type<StepAside>& type);

protected:
    void OnEnabled() override { StartRoutine(MakeRoom()); }

private:
    engine::Routine MakeRoom() const;
    bool CoversAnything(engine::Vec3 feet) const;

    std::vector<engine::Ref<engine::SceneObject>> _objects;
};
