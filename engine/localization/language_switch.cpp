/*
 * Makes the language field and the ApplyLanguage operation known to the type system; applying
 * passes the stored text on to Localization, which throws if it matches no language.
 */
#include "engine/localization/language_switch.h"

#include "engine/localization/localization.h"
#include "engine/scene/type.h"

namespace engine {

void LanguageSwitch::Describe(Type<LanguageSwitch>& type)
{
    type.Field("language", &LanguageSwitch::_language).Operation("ApplyLanguage", &LanguageSwitch::ApplyLanguage);
}

void LanguageSwitch::ApplyLanguage() const
{
    Localization::Get().SetLanguage(_language);
}

} // namespace engine
