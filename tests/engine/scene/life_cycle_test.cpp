/*
 * Checks the order in which components are called, how long handles and listeners last, and how
 * routines run. Probe writes each call it receives into g_steps, and TakeSteps hands that list
 * over and empties it, so a test sees just what happened since it last asked. The list is global
 * because it must outlive the objects and scenes whose end it records. Clumsy fails in every
 * update to show that play continues.
 */
#include "engine/base/time.h"
#include "engine/scene/scene_loader.h"
#include "tests/support/stage.h"

namespace test {
namespace {

std::vector<std::string> g_steps;

std::vector<std::string> TakeSteps()
{
    return std::exchange(g_steps, {});
}

struct Probe : Component {
    static void Describe(Type<Probe>& type) { type.Field("whenCreated", &Probe::whenCreated); }

    void Note(std::string_view step) const { g_steps.push_back(fmt::format("{} {}", Owner().Name(), step)); }
    // Notes the step before raising the event, so that whatever the event sets off is listed after
    // "created".
    void OnCreated() override
    {
        Note("created");
        whenCreated.Raise();
    }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnQuit() override { Note("quit"); }

    Event<> whenCreated;
};

struct Clumsy : Component {
    void OnUpdate() override
    {
        // Counts before the next line throws, so the number tells how often the update was
        // entered.
        ++updates;
        Ref<Probe>()->Note("never");
    }
    int updates = 0;
};

class LifeCycle : public Test {
protected:
    LifeCycle()
    {
        stage.Register<Probe, Clumsy>();
        // g_steps outlives a test, so anything an earlier one left behind is dropped first.
        TakeSteps();
    }

    Stage stage;
};

TEST_F(LifeCycle, StepsComeInOrderAndWaitForActivation)
{
    SceneObject& listener = World::Get().CreateObject("Listener");
    // The listener has to survive the change of scene to hear that the new one is loaded.
    World::Get().KeepAcrossScenes(listener);
    SceneLoader::Get().sceneLoaded.Add(listener, [](const std::string& name) { g_steps.push_back(name + " loaded"); });

    Stage::Load("A: {Probe: , children: {B: {Probe: }}}\nC: {active: false, Probe: }");
    stage.Step();
    // Both objects are created before either is enabled, parents first, and starting comes after
    // the scene is reported loaded. C is inactive and gets no call yet.
    EXPECT_THAT(TakeSteps(), ElementsAre("A created", "B created", "A enabled", "B enabled", "Test loaded", "A started",
                                         "B started"));

    Stage::Object("C").SetActive(true);
    Stage::Object("A").SetActive(false);
    // Activating C makes up for its creation at once, without a step. Deactivating A also disables
    // its child.
    EXPECT_THAT(TakeSteps(), ElementsAre("C created", "C enabled", "A disabled", "B disabled"));

    stage.Restart();
    // A and B are inactive by now, so they hear neither quit nor a second disabled, but they are
    // still destroyed.
    EXPECT_THAT(TakeSteps(), ElementsAre("C quit", "C disabled", "A destroyed", "B destroyed", "C destroyed"));
}

TEST_F(LifeCycle, AnObjectThatDestroysItselfInCreationRunsNoFurtherStep)
{
    // The call names no target and so acts on A itself. B, its child, must not even be created.
    Stage::Load("A: {Probe: {whenCreated: {call: Destroy}}, children: {B: {Probe: }}}");
    EXPECT_FALSE(World::Get().FindComponent<Probe>(Search::IncludeInactive));
    stage.Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("A created", "A destroyed"));
}

TEST_F(LifeCycle, HandlesAndListenersEndWithTheirTargetEvenWhenItsSlotIsReused)
{
    const Ref<SceneObject> object = World::Get().CreateObject("Old");
    Event<> bell;
    bell.Add(*object, [] { FAIL(); });
    object->Destroy();
    // Destroying takes effect with the next step, so until then the handle still works.
    EXPECT_EQ(object->Name(), "Old");

    stage.Step();
    // The new object may take over the freed slot. The old handle must stay empty all the same,
    // and the bell must not reach the listener, which would fail the test.
    World::Get().CreateObject("New");
    bell.Raise();
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Name(), EmptyReference);
}

TEST_F(LifeCycle, AFailureIsLoggedWithItsPathAndPlayGoesOn)
{
    Stage::Load("Room: {children: {Cat: {Clumsy: }}}");
    stage.Step(2);
    EXPECT_EQ(Stage::Get<Clumsy>("Cat").updates, 2);
    EXPECT_THAT(stage.Log().TakeErrors(), Each("Room/Cat (Clumsy): empty reference to Probe"));
}

TEST_F(LifeCycle, ChangingParentCanKeepTheWorldPlacement)
{
    Stage::Load(
        "Arm: {position: [5, 0], rotation: [0, 0, 90], scale: 2}\nBall: {position: [5, 4], rotation: [20, 30, 40]}");
    SceneObject& ball = Stage::Object("Ball");
    ball.SetParent(Stage::Object("Arm"));
    // Ball is 4 units above Arm. Undoing the turn of 90 degrees makes that (4, 0), and halving it
    // for the scale gives (2, 0).
    EXPECT_THAT(ball.LocalPosition(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(ball.LocalScale(), IsNear(Vec3(0.5F)));
    EXPECT_THAT(ball.EulerAngles(), IsNear(Vec3(20, 30, 40), 0.01F));

    Stage::Object("Arm").SetLocalEulerAngles({0, 90, 0});
    // The local offset of 2 at scale 2 is 4 units along Arm's x axis, which now points to negative
    // z.
    EXPECT_THAT(ball.Position(), IsNear(Vec3(5, 0, -4)));
}

// Takes a pointer that is used again after the wait, so the vector must outlive the routine.
Routine Tick(std::vector<uint64_t>* frames)
{
    frames->push_back(Time::Frame());
    co_await Seconds(0.5F);
    frames->push_back(Time::Frame());
}

Routine TickTwiceAndFail(std::vector<uint64_t>* frames)
{
    co_await Tick(frames);
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await Tick(frames);
    throw std::runtime_error("worn out");
}

TEST_F(LifeCycle, RoutinesNestWaitAndStopWithTheirObject)
{
    Stage::Load("A: {Recorder: }");
    auto& owner = Stage::Get<Recorder>("A");
    std::vector<uint64_t> frames;
    const RoutineHandle routine = owner.StartRoutine(TickTwiceAndFail(&frames));
    stage.StepFor(2);
    // Half a second is 30 frames here. The first Tick runs from 0 to 30, the two waits for the end
    // of a frame pass in frames 30 and 31, and the second Tick runs from 31 to 61.
    EXPECT_THAT(frames, ElementsAre(0, 30, 31, 61));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre("A (Recorder): worn out"));

    frames.clear();
    owner.StartRoutine(Tick(&frames));
    // Deactivating stops the routine for good, and activating again does not resume it. The one
    // entry left was written by StartRoutine itself, which runs up to the first wait.
    owner.Owner().SetActive(false);
    owner.Owner().SetActive(true);
    stage.StepFor(1);
    EXPECT_THAT(frames, SizeIs(1));
}

} // namespace
} // namespace test
