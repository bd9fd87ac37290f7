/*
 * Decides from the running platform and the kind of build whether a component's object is active.
 * PlatformDependantVisibility settles this at its creation from its ticks, while
 * VisibleOnSomePlatforms waits for OnStarted and asks its subclass through BelongsHere. Both set
 * the object's state to the outcome, be it true or false, whereas HideInRelease can only switch
 * the object off.
 */
#include "core/helpers/platform_visibility.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/window/application.h"

using namespace engine;

namespace Brackenloft::Core {
namespace {

bool RunsOn(Platform platform)
{
    return Application::RunningPlatform() == platform;
}

} // namespace

void PlatformDependantVisibility::Describe(Type<PlatformDependantVisibility>& type)
{
    type.Field("iOS", &PlatformDependantVisibility::iOS)
        .Field("Android", &PlatformDependantVisibility::Android)
        .Field("Mac", &PlatformDependantVisibility::Mac)
        .Field("PC", &PlatformDependantVisibility::PC)
        .Field("Linux", &PlatformDependantVisibility::Linux)
        .Field("Switch", &PlatformDependantVisibility::Switch)
        .Field("WebGL", &PlatformDependantVisibility::WebGL)
        .Field("DevelopmentBuildOnly", &PlatformDependantVisibility::DevelopmentBuildOnly);
}

void PlatformDependantVisibility::OnCreated()
{
    // With nothing ticked the object is hidden everywhere, as each flag starts false.
    // DevelopmentBuildOnly narrows the ticks and never replaces them: with it and Android set, a
    // release build on Android hides the object.
    Owner().SetActive(IsPlatformTicked() && (!DevelopmentBuildOnly || Application::IsDevelopmentBuild()));
}

bool PlatformDependantVisibility::IsPlatformTicked() const
{
    // PC stands for Windows alone here, since Mac and Linux have ticks of their own;
    // VisibleOnPCOnly accepts all three.
    return (iOS && RunsOn(Platform::IOS)) || (Android && RunsOn(Platform::Android)) || (Mac && RunsOn(Platform::Mac)) ||
           (PC && RunsOn(Platform::Windows)) || (Linux && RunsOn(Platform::Linux)) ||
           (Switch && RunsOn(Platform::Switch)) || (WebGL && RunsOn(Platform::WebGL));
}

void VisibleOnSomePlatforms::Describe(Type<VisibleOnSomePlatforms>& type)
{
    type.Field("_showOnStart", &VisibleOnSomePlatforms::_showOnStart);
}

void VisibleOnSomePlatforms::OnStarted()
{
    // Turning _showOnStart off hides the object even where BelongsHere would accept the platform.
    Owner().SetActive(_showOnStart && BelongsHere());
}

bool VisibleOnIOSAndroidOnly::BelongsHere() const
{
    return Application::IsMobilePlatform();
}

bool VisibleOnTouchPlatformsOnly::BelongsHere() const
{
    return Application::IsMobilePlatform() || RunsOn(Platform::Switch);
}

bool VisibleOnPCOnly::BelongsHere() const
{
    return RunsOn(Platform::Linux) || RunsOn(Platform::Windows) || RunsOn(Platform::Mac);
}

void VisibleOnSwitchOnly::Describe(Type<VisibleOnSwitchOnly>& type)
{
    type.Base<VisibleOnSomePlatforms>().Field("_debugBuildOnly", &VisibleOnSwitchOnly::_debugBuildOnly);
}

bool VisibleOnSwitchOnly::BelongsHere() const
{
    // As _debugBuildOnly starts true, an untouched component shows its object on Switch in
    // development builds only.
    return RunsOn(Platform::Switch) && (!_debugBuildOnly || Application::IsDevelopmentBuild());
}

void HideInRelease::OnStarted()
{
    if (!Application::IsDevelopmentBuild())
        Owner().SetActive(false);
}

} // namespace Brackenloft::Core
