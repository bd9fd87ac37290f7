/*
 * Hides objects in release builds, either at creation, after which a later activation stands, or
 * at each enabling, so that it does not.
 */
#include "core/services/debug/development_markers.h"

#include "engine/scene/scene_object.h"
#include "engine/window/application.h"

using namespace engine;

void ActivateInDevelopmentModeOnly::OnCreated()
{
    if (!Application::IsDevelopmentBuild())
        Owner().SetActive(false);
}

void ActiveDeveloperModeOnly::OnEnabled()
{
    Owner().SetActive(Application::IsDevelopmentBuild());
}
