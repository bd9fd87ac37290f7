/*
 * Checks switching languages, the fallbacks for missing texts, the marking of right-to-left text
 * and the completeness of the game's own translations. Terms are looked up as a file's name and a
 * key, as in Farm/Hen. Most tests work on a stage with small added content, while the last walks
 * the real text files.
 */
#include "engine/localization/language_switch.h"
#include "engine/localization/localization.h"
#include "engine/scene/content_files.h"
#include "tests/support/stage.h"

namespace test {
namespace {

TEST(Languages, ASwitchIsAnnouncedOnceAndSurvivesARestart)
{
    Stage stage;
    Stage::Load("Entry: {LanguageSwitch: {language: Français}}");
    std::vector<std::string> heard;
    // Translates inside the listener, so the word noted shows that the new language was in force
    // when it was announced.
    Localization::Get().languageChanged.Add(Stage::Object("Entry"), [&] { heard.push_back(Translate("Popup/Yes")); });
    EXPECT_EQ(Translate("Popup/Yes"), "Yes");

    Stage::Get<LanguageSwitch>("Entry").ApplyLanguage();
    // Applying the language already in use must stay silent, so just one word is heard.
    Stage::Get<LanguageSwitch>("Entry").ApplyLanguage();
    EXPECT_THAT(heard, ElementsAre("Oui"));
    stage.Restart();
    EXPECT_EQ(Localization::Get().CurrentLanguage().code, "fr");
}

TEST(Languages, AMissingTranslationIsEnglishAndAMissingTermOneError)
{
    Stage stage;
    Stage::AddFile("texts/Farm.yaml", "Hen: {en: hen}");
    Localization::Get().SetLanguage("de");
    EXPECT_EQ(Translate("Farm/Hen"), "hen");
    EXPECT_EQ(Translate("Farm/Fox"), "Farm/Fox");
    // The second lookup returns the term itself again, but adds no second error.
    EXPECT_EQ(Translate("Farm/Fox"), "Farm/Fox");
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("Farm/Fox")));
}

TEST(Languages, RightToLeftTextIsMarkedOncePerParagraph)
{
    EXPECT_TRUE(IsRightToLeft("ar-EG"));
    EXPECT_FALSE(IsRightToLeft("es"));
    EXPECT_EQ(FixRightToLeft(FixRightToLeft("a\nb")), "\u200Fa\n\u200Fb");
}

TEST(Languages, EveryTermOfTheGameIsInEveryLanguage)
{
    const Stage stage;
    for (const auto& file : std::filesystem::directory_iterator(ContentFiles::Get().PathOf("texts"))) {
        // This file is not a group of terms, so its entries have no translations to check.
        if (file.path().stem() == "languages")
            continue;
        const DataNode group = ContentFiles::Get().ReadYaml("texts/" + file.path().filename().string());
        for (const DataNode& term : group.AsMap())
            for (const Language& language : Localization::Get().Languages())
                EXPECT_TRUE(term.Find(language.code)) << file.path().stem() << term.key << " lacks " << language.code;
    }
}

} // namespace
} // namespace test
