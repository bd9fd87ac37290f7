#pragma once

#include "engine/base/event.h"
#include "engine/base/service.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct Language {
    /// What its speakers call it.
    std::string name;
    /// Such as "en".
    std::string code;
};

/// The languages of `texts/languages.yaml`, the player's choice among them, and the texts in each.
/// The term "Popup/Yes" is the entry `Yes` of `texts/Popup.yaml`, which maps language codes to texts.
class Localization : public Service<Localization> {
public:
    /// Throws when the list of languages cannot be used.
    Localization();

    /// In authored order. The first is the default, and stands in for a missing translation.
    const std::vector<Language>& Languages() const { return _languages; }
    const Language& CurrentLanguage() const { return _languages[_current]; }
    /// By name or by code. The choice survives a restart. Throws for an unknown language.
    void SetLanguage(const std::string& language);

    /// The term's text in the current language. A term that has none at all is an error, once, and reads as itself.
    const std::string& Translate(const std::string& term);

    Event<> languageChanged;

private:
    /// Texts by language code.
    using Translations = std::map<std::string, std::string>;

    const Language* FindLanguage(const std::string& nameOrCode) const;
    Translations& TranslationsOf(const std::string& term);
    void ReadGroup(const std::string& group);

    std::vector<Language> _languages;
    size_t _current = 0;
    std::map<std::string, Translations> _terms;
    std::set<std::string> _groupsRead;
};

/// Short for `Localization::Get().Translate`.
const std::string& Translate(const std::string& term);

bool IsRightToLeft(std::string_view languageCode);

/// Marks each paragraph as running right to left, whatever letter it starts with. Joining and ordering the letters
/// is left to the layout. Text that is already marked stays as it is.
std::string FixRightToLeft(std::string_view text);

} // namespace engine
