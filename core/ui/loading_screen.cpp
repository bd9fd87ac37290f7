/*
 * Shows and hides a loading panel at once, with no gradual change. The panel's object, its
 * animation and the canvas group's alpha are switched together, and the callbacks run inside the
 * call.
 */
#include "core/ui/loading_screen.h"

#include "engine/scene/type.h"

using namespace engine;

namespace Brackenloft::Core {
namespace {

Routine Finished()
{
    co_return;
}

} // namespace

void LoadingScreen::Describe(Type<LoadingScreen>& type)
{
    type.Field("_loadingScreen", &LoadingScreen::_loadingScreen)
        .Field("_loadingAnimation", &LoadingScreen::_loadingAnimation)
        .Operation("Show", &LoadingScreen::Show);
}

void LoadingScreen::Show()
{
    Owner().SetActive(true);
    _loadingAnimation->SetActive(true);
    _loadingScreen->SetAlpha(1);
}

Routine LoadingScreen::FadeIn(const std::function<void()>& callback)
{
    // Switching the animation off first starts it from its beginning.
    _loadingAnimation->SetActive(false);
    Show();
    if (callback)
        callback();
    return Finished();
}

Routine LoadingScreen::FadeOut(const std::function<void()>& startCallback)
{
    _loadingAnimation->SetActive(false);
    // Runs before the alpha drops, so what it changes within the call is still covered by a panel
    // that was showing.
    if (startCallback)
        startCallback();
    _loadingScreen->SetAlpha(0);
    Owner().SetActive(false);
    return Finished();
}

} // namespace Brackenloft::Core
