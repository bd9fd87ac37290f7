/*
 * Exercises the helpers that search, change and destroy parts of a scene object tree, and those
 * that run actions over time. The tests share one small tree, rebuilt for each of them, in which
 * an inactive grandchild shows whether a helper looks past active objects. Destruction, delays and
 * routines depend on frames, so those tests advance the stage explicitly and check the state
 * before and after.
 */
#include "core/foundation/collider_extensions.h"
#include "core/foundation/component_extensions.h"
#include "core/foundation/extensions.h"
#include "core/foundation/game_time.h"
#include "core/foundation/layer_mask_helpers.h"
#include "core/foundation/layer_stack.h"
#include "core/foundation/list_extensions.h"
#include "core/foundation/routine_with_data.h"
#include "core/foundation/single_layer.h"
#include "core/foundation/transform_extensions.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using namespace Brackenloft::Core;

// A has no components of its own, so whatever a search from A finds lies above or below it. A1 is
// inactive and holds the only LayerStack and the only collider.
class ObjectHelpers : public Test {
protected:
    ObjectHelpers()
    {
        Stage::Load(R"(
            Root:
              position: [1, 0]
              Recorder:
              children:
                A: {position: [0, 2], children: {A1: {active: false, Recorder: , LayerStack: , BoxCollider: }}}
                B: {Recorder: })");
    }

    Stage stage;
};

TEST_F(ObjectHelpers, LookUpAboveBeforeBelow)
{
    using namespace SceneObjectExtensions;
    SceneObject& a = Stage::Object("A");
    // A1 below also has a Recorder and inactive objects are included, so getting Root's shows that
    // parents are searched first.
    EXPECT_EQ(GetComponentInParentAndChildren<Recorder>(a, Search::IncludeInactive)->Owner().Name(), "Root");
    EXPECT_FALSE(GetComponentInParentAndChildren<LayerStack>(a));
    EXPECT_TRUE(
        ComponentExtensions::GetComponentEverywhere<LayerStack>(Stage::Get<Recorder>("Root"), Search::IncludeInactive));
    EXPECT_TRUE(GetComponentInParentIncludingMe<LayerStack>(Stage::Object("A1")));
    // Only B counts: Root's own Recorder and the one on grandchild A1 are left out.
    EXPECT_THAT(BLTransformExtensions::GetComponentsInDirectChildren<Recorder>(Stage::Object("Root")), SizeIs(1));
}

TEST_F(ObjectHelpers, InactiveCollidersAreSwitchedOnlyOnRequest)
{
    // ActiveOnly has to come first, because nothing switches the collider back on between the
    // passes.
    for (const Search search : {Search::ActiveOnly, Search::IncludeInactive}) {
        SceneObjectExtensions::EnableOrDisableColliders(Stage::Object("Root"), false, search);
        EXPECT_EQ(Stage::Get<Collider>("A1").IsEnabled(), search == Search::ActiveOnly);
    }
}

TEST_F(ObjectHelpers, ReattachedChildrenKeepTheirOrderAndAreVisitedBeforeTheirParents)
{
    std::vector<Ref<SceneObject>> children;
    BLTransformExtensions::UpdateChildTransformsNonAlloc(Stage::Object("Root"), children);
    // A keeps its offset from Root: (1, 0) + (0, 2).
    EXPECT_THAT(Stage::Object("A").Position(), IsNear(Vec3(1, 2, 0)));

    std::vector<std::string> visited;
    BLTransformExtensions::ExecuteForAllChildren(Stage::Object("Root"),
                                                 [&](SceneObject& child) { visited.push_back(child.Name()); });
    EXPECT_THAT(visited, ElementsAre("A1", "A", "B"));
}

TEST_F(ObjectHelpers, DestroyedChildrenLeaveAtOnceAndAreNotNull)
{
    // The null entry is there from the start, unlike the references that go dead when their
    // objects are destroyed.
    std::vector<Ref<SceneObject>> former{Stage::Object("A1"), nullptr, Stage::Object("B")};
    BLTransformExtensions::DestroyAllChildrenImmediate(Stage::Object("A"));
    EXPECT_FALSE(former[0]);

    // Detaches the children at once, but they stay alive until the next step, so references to
    // them still test true in between.
    BLTransformExtensions::DestroyAllChildren(Stage::Object("Root"));
    EXPECT_TRUE(Stage::Object("Root").Children().empty());
    EXPECT_TRUE(former[2]);
    stage.Step();
    EXPECT_FALSE(former[2]);

    // Drops only the entry that was null from the start. The references to the destroyed A1 and B
    // test false but remain, leaving two.
    ListExtensions::RemoveNullElements(former);
    EXPECT_THAT(former, SizeIs(2));
}

TEST_F(ObjectHelpers, LayersAreStackedAndMasked)
{
    SceneObject& root = Stage::Object("Root");
    SceneObjectExtensions::SetLayerRecursively(root, 2);
    EXPECT_EQ(Stage::Object("A1").Layer(), 2);

    for (const int layer : {5, 8, 5})
        Extensions::GetOrAddLayerStack(root).PushAndSet(layer);
    EXPECT_EQ(root.Layer(), 5);
    // Removing 7, which was not pushed, still re-evaluates and moves the layer from 5 to 8. One
    // removal of 5 suffices although it was pushed twice, and removing the starting layer 2 leaves
    // 0.
    for (const auto& [removed, left] : {std::pair{7, 8}, {8, 5}, {5, 2}, {2, 0}}) {
        Extensions::GetOrAddLayerStack(root).RemoveAndReevaluate(removed);
        EXPECT_EQ(root.Layer(), left);
    }

    SingleLayer single;
    for (const int layer : {31, 0, 32})
        single.Set(layer);
    // Neither 0 nor 32 replaces 31, so the mask is 1 << 31, the lowest int.
    EXPECT_EQ(single.Mask().value, std::numeric_limits<int>::min());
    // Layer 34 wraps to 34 - 32 = 2, so bits 0 and 2 are cleared, and those make 5.
    EXPECT_EQ(LayerMaskHelpers::EverythingBut(std::array{0, 34}).value, ~5);
}

TEST_F(ObjectHelpers, DelayedActionsEndWithTheirOwner)
{
    auto& root = Stage::Get<Recorder>("Root");
    Extensions::Invoke(root, [&] { root.Note("now"); });
    Extensions::InvokeWithDelay(
        root, [&] { root.Note("later"); }, 0.5F);
    // The delay belongs to B, which is destroyed before it elapses, so the action is dropped
    // although Root, which it would write to, still exists.
    Extensions::InvokeWithDelay(
        Stage::Get<Recorder>("B"), [&] { root.Note("never"); }, 0.5F);
    EXPECT_THAT(root.Take(), ElementsAre("now"));

    Stage::Object("B").Destroy();
    stage.StepFor(0.4F);
    EXPECT_THAT(root.Take(), IsEmpty());
    stage.StepFor(0.2F);
    EXPECT_THAT(root.Take(), ElementsAre("later"));
}

Routine CountSlowly()
{
    co_yield 1;
    co_await Seconds(0.5F);
    co_yield 2;
}

TEST_F(ObjectHelpers, ARoutineWithDataWaitsAsItsTargetDoesAndKeepsTheLastValue)
{
    const RoutineWithData counting(Stage::Get<Recorder>("Root"), CountSlowly());
    // The routine has already run to its first co_yield by the time the constructor returns.
    EXPECT_EQ(std::any_cast<int>(counting.Result()), 1);
    stage.Step(32);
    EXPECT_EQ(std::any_cast<int>(counting.Result()), 2);
    // The routine is suspended at its last co_yield and needs one more step to run off its end.
    EXPECT_TRUE(counting.routine.IsRunning());
    stage.Step();
    EXPECT_FALSE(counting.routine.IsRunning());
}

TEST_F(ObjectHelpers, APauseStopsGameTimeUntilTheRunEnds)
{
    stage.Step();
    EXPECT_EQ(GameTime::deltaTime(), Stage::kFrame);
    GameTime::SetPaused(true);
    // Even the unscaled delta is zero while paused.
    EXPECT_EQ(GameTime::unscaledDeltaTime(), 0);
    stage.Restart();
    EXPECT_FALSE(GameTime::isPaused());
}

} // namespace
} // namespace test
