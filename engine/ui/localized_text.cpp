/*
 * Writes a stored term's translation into the Text on its object, when enabled and again on each
 * language change until disabled.
 */
#include "engine/ui/localized_text.h"

#include "engine/localization/localization.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace engine {

void LocalizedText::Describe(Type<LocalizedText>& type)
{
    type.Field("term", &LocalizedText::_term);
}

void LocalizedText::OnEnabled()
{
    Localization::Get().languageChanged.Add(*this, &LocalizedText::Refresh);
    // No language change is heard while disabled, so the text must be caught up here.
    Refresh();
}

void LocalizedText::OnDisabled()
{
    Localization::Get().languageChanged.Remove(*this);
}

void LocalizedText::Refresh()
{
    if (_term.empty())
        return;
    const std::string& text = Translate(_term);
    GetComponent<Text>()->SetText(IsRightToLeft(Localization::Get().CurrentLanguage().code) ? FixRightToLeft(text)
                                                                                            : text);
}

} // namespace engine
