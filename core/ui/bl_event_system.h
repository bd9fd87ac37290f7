#pragma once

#include "core/ui/input_modules.h"
#include "engine/ui/event_system.h"

namespace Brackenloft::Core {

/// An event system whose pointer input can be narrowed to one subtree, or switched off.
class BLEventSystem : public engine::EventSystem {
public:
    static void Describe(engine::Type<BLEventSystem>& type);

    void UE_DisableAllInputExceptFor(engine::Ref<engine::SceneObject> target);
    void UE_EnableAllInput();
    void UE_DisableAllInput();

protected:
    void OnCreated() override { _disableAllInputExceptModule->SetEnabled(false); }

private:
    engine::Ref<Input::DisableAllInputExceptForTarget> _disableAllInputExceptModule;
    engine::Ref<Input::DefaultInputModuleV2> _standardInputModule;
};

} // namespace Brackenloft::Core
