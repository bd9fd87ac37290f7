/*
 * Follows singletons through scene changes, both those that are components and those that are
 * assets. Loading a scene replaces the previous one, so each test loads several in turn and asks
 * which instance answers afterwards. When there is none, asking for the instance creates one.
 */
#include "core/foundation/scene_singleton.h"
#include "core/foundation/singleton_asset.h"
#include "tests/support/stage.h"

namespace test {
namespace {

struct Keeper : SceneSingleton<Keeper> {
    // Counts per instance, so a successor that was never initialised reports 0.
    void Init() override { ++inits; }
    int inits = 0;
};

struct Rules : Brackenloft::Core::Singleton::SingletonAsset<Rules> {
    static void Describe(Type<Rules>& type) { type.Field("lives", &Rules::lives); }
    int lives = 0;
};

TEST(SceneSingleton, APersistentInstanceOutlivesItsSceneAndItsDuplicates)
{
    Stage stage;
    stage.Register<Keeper>();
    Stage::Load("First: {Keeper: {_persistAcrossScenes: true}}");
    Stage::Load("Second: {Keeper: , children: {Child: }}");

    EXPECT_THAT(stage.Log().TakeWarnings(),
                ElementsAre("Another instance of Keeper with name First already exist! Destroying self (Second)"));
    // The duplicate takes its whole object with it, children included.
    EXPECT_FALSE(World::Get().FindObject("Child"));
    EXPECT_EQ(Keeper::instance()->Owner().Name(), "First");
}

TEST(SceneSingleton, TheNextScenesInstanceTakesOverWithoutASecondInit)
{
    Stage stage;
    stage.Register<Keeper>();
    Stage::Load("First: {Keeper: }");
    EXPECT_EQ(Keeper::instance()->inits, 1);
    Stage::Load("Second: {Keeper: }");
    EXPECT_EQ(Keeper::instance()->inits, 0);

    Stage::Load("Empty:");
    // Must come before the first call to instance(), which would create the temporary one.
    EXPECT_TRUE(Keeper::InstanceIsNull());
    EXPECT_EQ(Keeper::instance()->Owner().Name(), "Temp Instance of Keeper");
    EXPECT_TRUE(Keeper::instance() && Keeper::isTemporaryInstance());
    EXPECT_THAT(stage.Log().TakeWarnings(), ElementsAre("No instance of Keeper, a temporary one is created."));
}

TEST(SingletonAsset, IsTheLoadedAssetOrElseOneFreshOne)
{
    Stage stage;
    stage.Register<Rules>();
    Stage::AddFile("data/rules.yaml", "{type: Rules, lives: 3}");
    Stage::Load("Holder: {ScriptableSingletons: {ScriptableSingletonsList: [data/rules]}}");
    Stage::Load("Empty:");
    // The asset stays the instance although the scene that listed it is gone.
    EXPECT_EQ(Rules::Instance().lives, 3);

    stage.Restart();
    Rules::Instance().lives += 1;
    // The increment survives to the next call, so both calls reach the same fresh object, which
    // started from the default 0.
    EXPECT_EQ(Rules::Instance().lives, 1);
}

} // namespace
} // namespace test
