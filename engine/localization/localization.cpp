/*
 * Reads the list of languages, restores the saved choice and looks texts up on demand. Translate
 * gets a term's texts from TranslationsOf, which reads the term's group file the first time it is
 * needed. A group is kept in all its languages, so a switch reads no files: it changes the index,
 * saves the code and raises languageChanged.
 */
#include "engine/localization/localization.h"

#include "engine/base/log.h"
#include "engine/scene/content_files.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

constexpr const char* kLanguageKey = "language";
constexpr std::string_view kRightToLeftMark = "\u200F";
constexpr std::array<std::string_view, 4> kRightToLeftCodes{"ar", "fa", "he", "ur"};

} // namespace

Localization::Localization()
{
    const DataNode file = ContentFiles::Get().ReadYaml("texts/languages.yaml");
    for (const DataNode& entry : file.AsMap())
        _languages.push_back({entry.AsText(), entry.key});
    // Later code takes the first language and the current one without checking, so an empty list
    // must stop here.
    if (_languages.empty())
        throw ContentError(file, "there must be a language");
    // A saved choice that is no longer listed leaves the index at 0, the default language.
    if (const Language* chosen = FindLanguage(Preferences::Get().GetString(kLanguageKey)))
        _current = chosen - _languages.data();
}

void Localization::SetLanguage(const std::string& language)
{
    const Language* chosen = FindLanguage(language);
    if (chosen == nullptr)
        throw std::runtime_error(fmt::format("there is no language '{}'", language));
    // Choosing the current language again neither saves nor raises the event.
    if (chosen == &CurrentLanguage())
        return;
    _current = chosen - _languages.data();
    Preferences::Get().SetString(kLanguageKey, chosen->code);
    // Raised last, so that listeners who translate now get the new language.
    languageChanged.Raise();
}

const std::string& Localization::Translate(const std::string& term)
{
    Translations& texts = TranslationsOf(term);
    if (const auto text = texts.find(CurrentLanguage().code); text != texts.end())
        return text->second;
    // Inserts the term as its own text only if the default language has none. That entry keeps the
    // error from being logged again and gives the returned reference something lasting to refer
    // to.
    const auto [fallback, wasMissing] = texts.try_emplace(_languages.front().code, term);
    if (wasMissing)
        Log::Error("there is no text for the term '{}'", term);
    return fallback->second;
}

const Language* Localization::FindLanguage(const std::string& nameOrCode) const
{
    for (const Language& language : _languages)
        if (language.name == nameOrCode || language.code == nameOrCode)
            return &language;
    return nullptr;
}

Localization::Translations& Localization::TranslationsOf(const std::string& term)
{
    // "Popup/Yes" belongs to the group "Popup"; a term without a slash is taken whole as the
    // group.
    if (!_terms.contains(term))
        ReadGroup(term.substr(0, term.find('/')));
    return _terms[term];
}

void Localization::ReadGroup(const std::string& group)
{
    const std::string fileName = fmt::format("texts/{}.yaml", group);
    // The group is noted before anything is read, so a file that is missing or broken is not tried
    // again.
    if (!_groupsRead.insert(group).second || !ContentFiles::Get().Exists(fileName))
        return;
    // A failure ends the reading of this group, but texts stored before it remain usable.
    try {
        const DataNode file = ContentFiles::Get().ReadYaml(fileName);
        for (const DataNode& term : file.AsMap()) {
            for (const DataNode& text : term.AsMap()) {
                const Language* language = FindLanguage(text.key);
                if (language == nullptr)
                    throw ContentError(text, "there is no such language");
                // The key in the file may be a name or a code; texts are stored by code, which is
                // what Translate looks for.
                _terms[group + '/' + term.key][language->code] = text.AsText();
            }
        }
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

const std::string& Translate(const std::string& term)
{
    return Localization::Get().Translate(term);
}

bool IsRightToLeft(std::string_view languageCode)
{
    // Drops the region: "ar-EG" is compared as "ar". Case matters.
    const std::string_view language = languageCode.substr(0, languageCode.find('-'));
    return std::find(kRightToLeftCodes.begin(), kRightToLeftCodes.end(), language) != kRightToLeftCodes.end();
}

std::string FixRightToLeft(std::string_view text)
{
    std::string fixed;
    for (size_t i = 0; i < text.size(); ++i) {
        // A paragraph begins at the start or after a line break, so "a\nb" gets two marks and an
        // empty text none.
        const bool startsParagraph = i == 0 || text[i - 1] == '\n';
        if (startsParagraph && !text.substr(i).starts_with(kRightToLeftMark))
            fixed += kRightToLeftMark;
        fixed += text[i];
    }
    return fixed;
}

} // namespace engine
