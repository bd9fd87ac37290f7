/*
 * Checks the authored content against itself and against the code: assets must load, and terms,
 * sound events and save keys must match up. Two sources feed the checks: the YAML tree, which
 * CollectWords follows from a scene into the assets and templates it names, and the C++ source,
 * which FindInCode searches as plain text. Names carry no extension, so whatever reads a file adds
 * ".yaml" first. The SceneFile tests also start a scene, for what only a running world can show.
 */
#include "engine/audio/audio.h"
#include "engine/localization/localization.h"
#include "engine/scene/assets.h"
#include "engine/scene/content_files.h"
#include "engine/scene/template_expansion.h"
#include "engine/ui/localized_text.h"
#include "game/flow/savable.h"
#include "tests/playthrough/menu_visits.h"

#include <fstream>
#include <regex>
#include <set>

namespace test {
namespace {

namespace fs = std::filesystem;

/// The names of the authored files in a folder of the content, such as "data/kinds/shell".
std::vector<std::string> NamesIn(const std::string& folder)
{
    // Names are relative to the content folder and lose their extension, which is the form that
    // Assets::Load and CollectWords take.
    const fs::path content = BuildFolder() / "content";
    // A directory is walked in no specified order; the set makes the result sorted and the same on
    // each run.
    std::set<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(content / folder))
        if (file.path().extension() == ".yaml")
            names.insert(file.path().lexically_relative(content).replace_extension());
    return {names.begin(), names.end()};
}

// Goes depth first and passes on scalars only, not the lists and maps around them. An entry of a
// map still carries its key in `value.key`, which the save key tests read.
void ForEachValue(const DataNode& node, const std::function<void(const DataNode&)>& visit)
{
    if (node.IsScalar())
        visit(node);
    for (const DataNode& item : node.items)
        ForEachValue(item, visit);
}

/// Adds every value below the node, and those of the assets and templates that these name.
void CollectWords(const DataNode& node, std::set<std::string>& words)
{
    ForEachValue(node, [&words](const DataNode& value) {
        const std::string& name = value.text;
        // Inserting comes first, so a word is followed once, and files that name each other in a
        // circle end the recursion. The search for a slash comes before `front()`, so an empty
        // text never gets there. A term such as "Popup/Yes" starts with a capital and is not
        // looked up as a file.
        if (!words.insert(name).second || name.find('/') == std::string::npos || !std::islower(name.front()) ||
            !ContentFiles::Get().Exists(name + ".yaml"))
            return;
        const DataNode file = ContentFiles::Get().ReadYaml(name + ".yaml");
        // A file with a `type` is walked as it was read; one without is taken for a template and
        // expanded first.
        CollectWords(file.Find("type") ? file : ExpandTemplate(name), words);
    });
}

std::set<std::string> WordsOf(const std::vector<std::string>& scenes)
{
    std::set<std::string> words;
    for (const std::string& scene : scenes)
        CollectWords(ExpandScene(scene + ".yaml"), words);
    return words;
}

/// What stands between each `opening` in the game's code and the first of the `closings` after it.
std::set<std::string> FindInCode(const std::string& opening, const char* closings)
{
    std::set<std::string> found;
    for (const char* folder : {"core", "game", "minigames"}) {
        for (const auto& file : fs::recursive_directory_iterator(fs::path(VESK2_SOURCE_DIR) / folder)) {
            // A folder gives an empty path, which does not open, so the loop below reads no line
            // from it.
            std::ifstream code(file.is_regular_file() ? file.path() : fs::path());
            for (std::string line; std::getline(code, line);) {
                // With the opening `Translate("`, the line `Translate("Popup/Yes")` moves `at` on
                // by 11 to the P, and the quote found 9 further on yields Popup/Yes. Without a
                // closing the rest of the line is taken. An opening has to stand on one line to be
                // found.
                for (size_t at = line.find(opening); at != std::string::npos; at = line.find(opening, at)) {
                    at += opening.size();
                    found.insert(line.substr(at, line.find_first_of(closings, at) - at));
                }
            }
        }
    }
    return found;
}

// A mistake in authored data is an error in the log, and so fails the test that meets it.

TEST(Content, EveryAssetLoads)
{
    const Stage stage;
    for (const char* folder : {"animations", "data", "materials"})
        for (const std::string& name : NamesIn(folder))
            EXPECT_NO_THROW(Assets::Get().Load(name)) << name;
}

// That a term is in every language, and that an event can be heard, is tested with the languages and the sounds.

TEST(Content, EveryTermThatTheCodeNamesExists)
{
    const Stage stage;
    const std::set<std::string> terms = FindInCode("Translate(\"", "\"");
    // Without this, a search that found nothing would let the loop below pass with nothing to
    // check.
    EXPECT_THAT(terms, testing::Contains("Popup/Yes"));
    // Translate hands an unknown term back unchanged, which is how a missing one is recognized
    // here and in SceneFile.
    for (const std::string& term : terms)
        EXPECT_NE(Translate(term), term);
}

TEST(Content, EverySoundEventIsUsed)
{
    const Stage stage;
    std::set<std::string> used = WordsOf(NamesIn("scenes"));
    // The constants in the code bear the names of the events, so the identifier up to the next
    // delimiter can be compared with `event.name`.
    used.merge(FindInCode("SoundEventIds::", " ,;)}"));
    // Gathers the names so that a single failure lists them all.
    std::string unused;
    for (const auto& [id, event] : Audio::Get().Project().events)
        if (!used.contains(event.name))
            unused += "\n" + event.name;
    EXPECT_TRUE(unused.empty()) << "nothing plays:" << unused;
}

TEST(Content, EverySaveKeyIsAGuidOfItsOwn)
{
    const Stage stage;
    const std::regex guid("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}");
    // Shared by all scenes, so a key that two scenes have in common also counts as used twice.
    std::set<std::string> keys;
    for (const std::string& scene : NamesIn("scenes")) {
        // Templates are expanded first, so a GUID fixed inside a template fails as soon as two
        // places use that template.
        ForEachValue(ExpandScene(scene + ".yaml"), [&](const DataNode& value) {
            if (!value.key.starts_with("guid"))
                return;
            EXPECT_TRUE(std::regex_match(value.text, guid)) << ContentError(value, "not a GUID").what();
            EXPECT_TRUE(keys.insert(value.text).second) << ContentError(value, value.text + " is used twice").what();
        });
    }
    EXPECT_FALSE(keys.empty());
}

class SceneFile : public testing::TestWithParam<std::string> {
protected:
    Stage stage;
    const std::string _name = "scenes/" + GetParam();
};

TEST_P(SceneFile, LoadsWithEveryReferenceBindingTermAndSaveKey)
{
    stage.Start(GetParam());
    // A few frames give what runs only after the start a chance to log its errors as well.
    stage.Step(3);
    for (const Ref<LocalizedText>& text : World::Get().FindComponents<LocalizedText>(Search::IncludeInactive))
        EXPECT_TRUE(text->Term().empty() || Translate(text->Term()) != text->Term()) << text->Owner().Path();

    // Each savable component needs one key beginning with "guid", so the two counts must agree;
    // inactive components count, since their keys are in the file too.
    size_t keyCount = 0;
    ForEachValue(ExpandScene(_name + ".yaml"),
                 [&](const DataNode& value) { keyCount += value.key.starts_with("guid"); });
    EXPECT_EQ(World::Get().FindComponents<ISavable>(Search::IncludeInactive).size(), keyCount)
        << "something savable has no authored key";
}

// Passes an event that the scene does not name, one in a resident bank, and one whose bank is
// itself among the scene's words. The words come from authored files alone, so an event started
// only by code is not judged here.
TEST_P(SceneFile, NamesOnlySoundsWhoseBankIsLoaded)
{
    const SoundProject& project = Audio::Get().Project();
    const std::set<std::string> words = WordsOf({_name});
    for (const auto& [id, event] : project.events) {
        const SoundProject::Bank& bank = project.banks.at(event.bank);
        EXPECT_TRUE(!words.contains(event.name) || bank.resident || words.contains(bank.name))
            << event.name << " is silent without the bank " << bank.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Content, SceneFile,
                         testing::Values("StartMenu", "Intro", "City", "StillLife", "Wedding", "Outro", "End",
                                         "OneStrokePuzzle", "Piano", "SpotTheDifference", "UnDeuxTroisSoleil"),
                         NameOfParameter);

} // namespace
} // namespace test
