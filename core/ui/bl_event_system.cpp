/*
 * Switches pointer input between two modules: one that serves a single target, and the standard
 * one. Each operation sets both modules, so the result does not depend on which operation ran
 * before. Both references are used unchecked and must be assigned.
 */
#include "core/ui/bl_event_system.h"

#include "engine/scene/type.h"

using namespace engine;

namespace Brackenloft::Core {

void BLEventSystem::Describe(Type<BLEventSystem>& type)
{
    type.Field("_disableAllInputExceptModule", &BLEventSystem::_disableAllInputExceptModule)
        .Field("_standardInputModule", &BLEventSystem::_standardInputModule)
        .Operation("UE_DisableAllInputExceptFor", &BLEventSystem::UE_DisableAllInputExceptFor)
        .Operation("UE_EnableAllInput", &BLEventSystem::UE_EnableAllInput)
        .Operation("UE_DisableAllInput", &BLEventSystem::UE_DisableAllInput);
}

void BLEventSystem::UE_DisableAllInputExceptFor(Ref<SceneObject> target)
{
    // The target is set before the module is enabled, so that it does not start with the previous
    // one.
    _disableAllInputExceptModule->Target = target;
    _disableAllInputExceptModule->SetEnabled(true);
    _standardInputModule->SetEnabled(false);
}

void BLEventSystem::UE_EnableAllInput()
{
    _disableAllInputExceptModule->SetEnabled(false);
    _standardInputModule->SetEnabled(true);
}

void BLEventSystem::UE_DisableAllInput()
{
    // With both off, input returns only when one of the other two operations enables a module
    // again.
    _disableAllInputExceptModule->SetEnabled(false);
    _standardInputModule->SetEnabled(false);
}

} // namespace Brackenloft::Core
