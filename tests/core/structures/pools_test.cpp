#include "core/structures/object_pool.h"
#include "core/structures/pool_components.h"
#include "engine/scene/assets.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using namespace BL;
using enum PoolInflationType;

struct Pebble : IPoolObject {
    bool IsPooled() const override { return isPooled; }
    void SetIsPooled(bool pooled) override { isPooled = pooled; }
    const std::string& PoolName() const override { return poolName; }
    void SetPoolName(const std::string& name) override { poolName = name; }
    std::shared_ptr<IPoolObject> CreateCopy() const override { return std::make_shared<Pebble>(); }
    void Reset() override { ++resets; }

    bool isPooled = false;
    std::string poolName;
    int resets = 0;
};

TEST(ObjectPools, GrowWhenOnlyTheLastObjectIsLeft)
{
    using Counts = std::vector<int>;
    for (const auto& [inflation, initialCount, left] : {std::tuple{INCREMENT, 0, Counts{2, 1, 1, 1}},
                                                        {DOUBLE, 3, Counts{4, 3, 2, 1, 4}},
                                                        {PoolInflationType{7}, 1, Counts{2, 1, 1}}}) {
        ObjectPool pool("pebbles", std::make_shared<Pebble>(), initialCount, inflation, false, false);
        for (const int count : left) {
            EXPECT_EQ(pool.AvailableCount(), count) << EnumName(inflation);
            EXPECT_EQ(pool.Get(false) != nullptr, IsDeclared(inflation) || count > 1);
        }
    }
    EXPECT_FALSE(ObjectPool("nothing", nullptr, 5, INCREMENT, false, false).Get(true));
}

TEST(ObjectPools, TakeEachOfTheirOwnObjectsBackOnce)
{
    LogCapture log;
    ObjectPool pool("pebbles", std::make_shared<Pebble>(), 1, INCREMENT, false, true);
    ObjectPool other("shells", std::make_shared<Pebble>(), 1, INCREMENT, false, true);
    const auto pebble = std::static_pointer_cast<Pebble>(pool.Get(true));
    EXPECT_EQ(pebble->resets, 1);

    other.Release(pebble);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Trying to add object to incorrect pool pebbles shells"));
    pool.Release(pebble);
    pool.Release(pebble);
    EXPECT_EQ(pool.AvailableCount(), 2);
    EXPECT_EQ(pool.ObjectsInUse(), 0);
    EXPECT_EQ(pool.Get(false), pebble);
}

class TemplatePools : public Test {
protected:
    TemplatePools()
    {
        Stage::AddFile("templates/spark.yaml", R"(
position: [1, 0]
Recorder:
PoolListenerEvents: {_onSpawn: {call: Recorder.Note, with: out}, _onDespawn: {call: Recorder.Note, with: in}}
children:
  Lit: {PoolListenerEvents: {_onSpawn: {call: Recorder.Note, target: .., with: lit}}}
  Unlit: {active: false, PoolListenerEvents: {_onSpawn: {call: Recorder.Note, target: .., with: unlit}}})");
        Stage::Load("Fire: {position: [5, 5], TemplatePoolComponent: {_template: templates/spark, _initialCount: 2}}");
    }

    Stage stage;
};

TEST_F(TemplatePools, HandOutInactiveCopiesAndTakeThemBackUnderTheirParent)
{
    TemplatePool& pool = Stage::Get<TemplatePoolComponent>("Fire").Pool();
    const Ref<SceneObject> spark = pool.Get(true);
    EXPECT_FALSE(spark->IsActiveSelf());
    EXPECT_THAT(spark->Position(), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(Stage::Object("Fire").Children(), SizeIs(2));
    EXPECT_THAT(pool.Get(false)->GetComponent<Recorder>()->Take(), IsEmpty());
    EXPECT_THAT(Stage::Object("Fire").Children(), SizeIs(3));

    spark->SetParent(nullptr);
    spark->SetActive(true);
    pool.Release(*spark);
    EXPECT_THAT(spark->GetComponent<Recorder>()->Take(), ElementsAre("out", "lit", "in"));
    EXPECT_FALSE(spark->IsActiveSelf());
    EXPECT_EQ(spark->Parent()->Name(), "Fire");

    spark->DestroyImmediately();
    EXPECT_FALSE(pool.Get(true));
    EXPECT_EQ(pool.ObjectsInUse(), 1);
}

TEST_F(TemplatePools, AMessageReachesOnlyTheObjectsOwnComponents)
{
    TemplatePool pool("sparks", Assets::Get().Load<ObjectTemplate>("templates/spark"), 1, DOUBLE, nullptr, false,
                      TemplatePool::Notifications::SendMessage);
    EXPECT_THAT(pool.Get(true)->GetComponent<Recorder>()->Take(), ElementsAre("out"));
    EXPECT_FALSE(TemplatePool("nothing", nullptr, 1, INCREMENT, nullptr, false, {}).Get(true));
}

} // namespace
} // namespace test
