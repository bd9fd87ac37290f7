/*
 * Writes the version text once, when the component is created, and otherwise only reacts to calls
 * from the menu. The two page links fetch their address from WebSettings and hand it to GoToUrl,
 * which opens it.
 */
#include "game/frontend/about_menu.h"

#include "core/services/web_settings.h"
#include "core/ui/display_objects.h"
#include "engine/scene/type.h"
#include "engine/window/application.h"
#include "game/frontend/global_game_settings.h"

using namespace engine;
using namespace Brackenloft::Core;

void AboutMenu::Describe(Type<AboutMenu>& type)
{
    type.Field("_version", &AboutMenu::_version)
        .Field("_credits", &AboutMenu::_credits)
        .Operation("ShowCredits", &AboutMenu::ShowCredits)
        .Operation("GoToVesk1Page", &AboutMenu::GoToVesk1Page)
        .Operation("GoToVesk2Page", &AboutMenu::GoToVesk2Page)
        .Operation("GoToUrl", &AboutMenu::GoToUrl);
}

void AboutMenu::ShowCredits(bool value)
{
    SceneObjectExtensions::SetActiveCheckDisplay(*_credits, value);
}

void AboutMenu::GoToVesk1Page(bool /*review*/)
{
    GoToUrl(WebSettings::Instance().StorePage("vesk1"));
}

void AboutMenu::GoToVesk2Page(bool /*review*/)
{
    GoToUrl(WebSettings::Instance().StorePage("vesk2"));
}

void AboutMenu::GoToUrl(const std::string& url)
{
    Application::OpenUrl(url);
}

void AboutMenu::OnCreated()
{
    // The mode goes on a second line, for example "Full_Game". GetGameModeString throws for a mode
    // it does not know, and the text is then not set.
    _version->SetText("Build v." + Application::Version() + "\n" + GlobalGameSettings::Instance().GetGameModeString());
}
