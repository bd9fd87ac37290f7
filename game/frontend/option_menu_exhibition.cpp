/*
 * Shows and hides the kiosk options, fills them from the global settings and the `RYSTManager`,
 * and hands changes back to these at once. `ShowExpoOptions` is the way in, and it reads the
 * values only when the options are being shown in an active menu. Nothing here asks for the
 * changes to be saved.
 */
#include "core/foundation/primitive_extensions.h"
#include "core/services/ryst_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "game/frontend/global_game_settings.h"
#include "game/frontend/option_menu.h"

using namespace engine;
using namespace Brackenloft::Extensions::PrimitiveExtensions;
using Brackenloft::Core::RYSTManager;

namespace {

// "12.5" gives 12.5, while "abc", "inf" and "nan" give the fallback.
float ReadSeconds(const std::string& text, float fallback)
{
    const auto seconds = ConvertToType<float>(text);
    return IsValidAsType<float>(text) && std::isfinite(seconds) ? seconds : fallback;
}

void ShowFlag(const SceneObject& option, bool value)
{
    option.GetComponentInChildren<BLToggle>()->SetIsOnWithoutNotifyBL(value);
}

void ShowSeconds(const SceneObject& option, float seconds)
{
    option.GetComponentInChildren<InputField>()->SetText(fmt::to_string(seconds));
}

} // namespace

void OptionMenu::ToggleAreYouStillThere(bool value)
{
    GlobalGameSettings::Instance().EnableRYST->SetValue(value);
}

void OptionMenu::ToggleKeyboardDebug(bool value)
{
    GlobalGameSettings::Instance().EnableKeyboardDebug = value;
}

// One toggle drives both flags, which is why `ShowExpoValues` needs to read only one of them.
void OptionMenu::ToggleSaveLoad(bool value)
{
    GlobalGameSettings::Instance().EnableLoad = value;
    GlobalGameSettings::Instance().EnableSave = value;
}

void OptionMenu::SetAreYouStillThereAppearTime(const std::string& text)
{
    RYSTManager& reset = *RYSTManager::instance();
    // The fallback is the time now in force, so an unreadable text writes the same value back.
    reset.SetRystAppearTime(ReadSeconds(text, reset.RystAppearTime()));
}

void OptionMenu::SetAreYouStillThereShowTimeBeforeReset(const std::string& text)
{
    RYSTManager& reset = *RYSTManager::instance();
    reset.SetRystShowTimeBeforeReset(ReadSeconds(text, reset.RystShowTimeBeforeReset()));
}

void OptionMenu::ShowExpoOptions(bool shown)
{
    _showExpoOptions = shown;
    for (const Ref<SceneObject>& object : {_expoOptionsParent, RYST_AppearTime, RYST_ShowPopupTimeBeforeRestart,
                                           RYSTMode, SaveLoad, KeyboardDebugToggle})
        object->SetActive(shown);
    // The flag and the objects' active states are set even in an inactive menu; only the filling
    // and the recolouring are left out.
    if (!shown || !Owner().IsActiveInHierarchy())
        return;

    ShowExpoValues();
    // This reaches the graphics of the whole menu, not just the kiosk options, and changes only
    // their alpha.
    for (const Ref<Graphic>& graphic : Owner().GetComponentsInChildren<Graphic>())
        graphic->SetColor(graphic->GetColor().WithAlpha(1));
}

/// The settings outlive the menu's scene, so the controls' authored states may be out of date.
void OptionMenu::ShowExpoValues()
{
    const GlobalGameSettings& settings = GlobalGameSettings::Instance();
    ShowFlag(*RYSTMode, settings.EnableRYST->Value());
    ShowFlag(*KeyboardDebugToggle, settings.EnableKeyboardDebug);
    ShowFlag(*SaveLoad, settings.EnableSave);
    ShowSeconds(*RYST_AppearTime, RYSTManager::instance()->RystAppearTime());
    ShowSeconds(*RYST_ShowPopupTimeBeforeRestart, RYSTManager::instance()->RystShowTimeBeforeReset());
}
