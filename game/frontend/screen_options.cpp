/*
 * Puts the window's state together from two stores: the mode comes from the global settings, the
 * resolution from the preferences, as text.
 */
#include "game/frontend/screen_options.h"

#include "engine/storage/preferences.h"
#include "game/frontend/global_game_settings.h"
#include "game/frontend/preference_keys.h"

using namespace engine;

namespace ScreenOptions {
namespace {

WindowMode ChosenMode()
{
    return GlobalGameSettings::Instance().Windowed() ? WindowMode::Windowed : WindowMode::FullScreen;
}

} // namespace

Resolution ChosenResolution()
{
    const std::string stored = Preferences::Get().GetString(PreferenceKeys::RESOLUTION);
    // A stored text that equals no offered mode's text falls through to the current resolution.
    for (const Resolution& offered : Screen::Resolutions())
        if (offered.ToString() == stored)
            return offered;
    return Screen::CurrentResolution();
}

// Stores no mode. A caller that changes it must also update the settings, since `Restore` reads it
// there.
void Choose(Resolution resolution, WindowMode mode)
{
    Preferences::Get().SetString(PreferenceKeys::RESOLUTION, resolution.ToString());
    Screen::SetResolution(resolution, mode);
}

void Restore()
{
    if (Screen::HasStartSize())
        return;
    const Resolution chosen = ChosenResolution();
    // The screen is left alone when both already match.
    if (ChosenMode() != Screen::Mode() || chosen != Screen::CurrentResolution())
        Screen::SetResolution(chosen, ChosenMode());
}

} // namespace ScreenOptions
