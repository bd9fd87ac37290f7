/*
 * Builds one entry per language from a template when the menu is created, and marks the current
 * one then and after each click. An entry is recognised by its visible text alone, so the text it
 * is given and the text it is compared with must both come from DisplayName.
 */
#include "game/frontend/language_menu.h"

#include "engine/localization/language_switch.h"
#include "engine/localization/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"

using namespace engine;

namespace {

std::string DisplayName(const Language& language)
{
    // Names in right-to-left scripts are rearranged for display, so the result may differ from
    // language.name and should not be used to look a language up.
    return IsRightToLeft(language.code) ? FixRightToLeft(language.name) : language.name;
}

} // namespace

void LanguageOption::Describe(Type<LanguageOption>& type)
{
    type.Field("_text", &LanguageOption::_text)
        .Field("_hightlightGraphicLeft", &LanguageOption::_hightlightGraphicLeft)
        .Field("_hightlightGraphicRight", &LanguageOption::_hightlightGraphicRight)
        .Field("_highlightTextColor", &LanguageOption::_highlightTextColor)
        .Field("_normalTextColor", &LanguageOption::_normalTextColor);
}

void LanguageOption::Highlight(bool value)
{
    for (const Ref<SceneObject>& graphic : {_hightlightGraphicLeft, _hightlightGraphicRight})
        if (graphic)
            graphic->SetActive(value);
    _text->SetColor(value ? _highlightTextColor : _normalTextColor);
}

void LanguageMenu::Describe(Type<LanguageMenu>& type)
{
    type.Field("LanguageOptionTemplate", &LanguageMenu::LanguageOptionTemplate)
        .Field("LanguageContainer", &LanguageMenu::LanguageContainer);
}

void LanguageMenu::OnLanguageSet()
{
    const std::string current = DisplayName(Localization::Get().CurrentLanguage());
    // Every entry is visited, so the one that was marked before loses its highlight in the same
    // pass.
    for (const Ref<LanguageOption>& option : _languageOptions)
        option->Highlight(option->GetText() == current);
}

void LanguageMenu::OnCreated()
{
    for (const Language& language : Localization::Get().Languages()) {
        const Ref<SceneObject> entry = LanguageOptionTemplate->Instantiate(LanguageContainer);
        entry->SetName(language.code);
        // The switch gets the plain name, not the display name, which may have been rearranged.
        entry->GetComponent<LanguageSwitch>()->SetLanguage(language.name);
        // The handler is not told which entry was clicked. It asks Localization for the current
        // language, so the entry's LanguageSwitch must have changed it by the time the handler
        // runs.
        entry->GetComponent<Button>()->onClick.Add(*this, &LanguageMenu::OnLanguageSet);
        _languageOptions.push_back(entry->GetComponent<LanguageOption>());
        _languageOptions.back()->SetText(DisplayName(language));
    }
    // Marks the language in use before any click. It has to follow the loop, since it compares the
    // texts set there.
    OnLanguageSet();
}
