/*
 * Corrupts the files behind a scene at random and loads the scene again. The load must either fail
 * with an error that points into a YAML file, or give a scene that gets through some frames and a
 * click. Each round reads one file, swaps in a mutated text, loads, and puts the original back, so
 * that faults do not pile up from round to round.
 */
#include "engine/scene/content_files.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template_expansion.h"
#include "tests/playthrough/menu_visits.h"
#include "tests/reliability/every_scene.h"
#include "tests/reliability/mutation.h"
#include "tests/reliability/trial.h"
#include "tests/support/feed.h"

#include <set>

namespace test {
namespace {

void CollectFiles(const DataNode& node, std::set<std::string>& files)
{
    if (node.file)
        files.insert(*node.file);
    for (const DataNode& item : node.items)
        CollectFiles(item, files);
}

class MutatedScenes : public TestWithParam<std::string> {
protected:
    /// The scene's own file and every template that goes into it.
    static std::set<std::string> Sources()
    {
        // A set holds a template used twice only once, and its fixed order lets the same dice pick
        // the same file.
        std::set<std::string> files;
        CollectFiles(ExpandScene(fmt::format("scenes/{}.yaml", GetParam())), files);
        return files;
    }

    void PlayALittle()
    {
        stage.Step(3);
        Feed::Click(stage, {dice.Range(0.0F, 320.0F), dice.Range(0.0F, 180.0F)});
        stage.Step(6, 0.3F);
        Stage::Capture();
    }

    Stage stage{[](RuntimeOptions& options) { options.screenSize = {320, 180}; }};
    RandomGenerator dice = Trial::Dice();
};

TEST_P(MutatedScenes, AreRefusedOrPlayed)
{
    stage.Start(GetParam());
    const std::set<std::string> sources = Sources();
    int played = 0;
    for (int round = Trial::Rounds(12, 10'000, kSceneCount); round > 0; --round) {
        const std::string file = Trial::PickFrom(sources, dice);
        const std::string original = ContentFiles::Get().Read(file);
        const std::string mutated = Mutate(original, dice);
        // Comes before the load, so that the input is on disk if the load crashes.
        Trial::LeaveEvidence(file, mutated);
        Stage::AddFile(file, mutated);
        if (SceneLoader::Get().LoadNow(GetParam())) {
            PlayALittle();
            ++played;
        } else {
            EXPECT_THAT(stage.Log().TakeErrors(), Contains(HasSubstr(".yaml:"))) << "in " << file;
        }
        Stage::AddFile(file, original);
    }
    // Fails if every mutation was refused, as then nothing was played at all.
    EXPECT_GT(played, 0);

    stage.Restart();
    // Drained after the restart, so that lines logged by the restart go too.
    stage.Log().TakeErrors();
    stage.Log().TakeWarnings();
}

INSTANTIATE_TEST_SUITE_P(Every, MutatedScenes, EveryScene(), NameOfParameter);

} // namespace
} // namespace test
