/*
 * Tests events, runtime sets and variables that live in asset files and are wired to scene
 * components by path. Raising an event walks its registered listeners, and each runs its response,
 * which may write a note, raise another event or change who is listening. Variables are read
 * through references that hold either a constant or a variable, and an operation is itself a
 * variable computed from two such references. The scenes and assets are written inline, so every
 * expected value can be traced to the text above it.
 */
#include "core/foundation/game_event_listener.h"
#include "core/foundation/runtime_set.h"
#include "core/foundation/variable.h"
#include "core/foundation/variable_operations.h"
#include "engine/scene/assets.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using namespace Brackenloft::Core::ScriptableEvents;
using namespace Brackenloft::Core::ScriptableVariables;

// Each hearer writes its own name to Notes when the bell is raised, so the notes show who heard it
// and in which order. D starts inactive and is silent until activated. Unwired has no event, which
// must not stop the scene from loading.
class GameEvents : public Test {
protected:
    GameEvents()
    {
        Stage::AddFile("data/bell.yaml", "type: VoidEvent");
        Stage::AddFile("data/word.yaml", "type: StringEvent");
        Stage::AddFile("templates/hearer.yaml", R"(
parameters: {name: required}
VoidEventListener: {gameEvent: data/bell, eventResponse: {call: Recorder.Note, target: Notes, with: $name}})");
        Stage::Load(R"(
            Notes:
              Recorder:
              StringEventListener:
                gameEvent: data/word
                eventResponse: [{call: Recorder.Note}, {call: VoidEvent.Raise, asset: data/bell}]
            Unwired: {VoidEventListener: }
            A: {template: templates/hearer, with: {name: a}}
            B: {template: templates/hearer, with: {name: b}}
            C: {template: templates/hearer, with: {name: c}}
            D: {template: templates/hearer, with: {name: d}, active: false})");
    }

    // Taking the notes also empties the recorder, so the result covers this raise alone.
    static std::vector<std::string> Ring()
    {
        Assets::Get().Load<VoidEvent>("data/bell")->Raise();
        return Stage::Get<Recorder>("Notes").Take();
    }

    // Adds to the authored response rather than replacing it, so the listener still notes its
    // name. The action stays in place for later raises.
    static void WhenHeard(const std::string& name, const std::function<void()>& action)
    {
        auto& listener = Stage::Get<VoidEventListener>(name);
        listener.eventResponse.Add(listener, [action](Void) { action(); });
    }

    Stage stage;
};

TEST_F(GameEvents, TheLatestListenerHearsFirstAndEachOnlyOnce)
{
    auto& a = Stage::Get<VoidEventListener>("A");
    // A registered itself when it was loaded, and this second registration must not make it hear
    // twice.
    a.GameEvent()->RegisterListener(a);
    Assets::Get().Load<StringEvent>("data/word")->Raise("hello");
    // The response to the word runs in its authored order: it notes the payload first and then
    // raises the bell, whose listeners answer from the latest to the earliest.
    EXPECT_THAT(Stage::Get<Recorder>("Notes").Take(), ElementsAre("hello", "c", "b", "a"));
}

TEST_F(GameEvents, ListenersMayLeaveAndJoinDuringARaise)
{
    WhenHeard("B", [] {
        Stage::Object("B").SetActive(false);
        Stage::Object("D").SetActive(true);
    });
    // B leaves while its own response runs, yet A, which comes after it, is neither skipped nor
    // repeated. D joins too late for this raise.
    EXPECT_THAT(Ring(), ElementsAre("c", "b", "a"));
    // D registered last and therefore hears first.
    EXPECT_THAT(Ring(), ElementsAre("d", "c", "a"));

    WhenHeard("D", [] {
        for (const char* name : {"A", "C", "D"})
            Stage::Object(name).SetActive(false);
    });
    // A and C were still waiting when D switched them off, so they no longer hear this raise.
    EXPECT_THAT(Ring(), ElementsAre("d"));
}

TEST_F(GameEvents, ConditionsFilterThePayload)
{
    struct Listener : ConditionalGameEventListener<int, ConditionalGameEvent<int>, Event<int>> {};
    stage.Register<Listener>();
    Stage::Load("Ear: {Listener: {condition: 3}}");
    auto& listener = Stage::Get<Listener>("Ear");
    std::vector<int> heard;
    listener.eventResponse.Add(listener, [&heard](int item) { heard.push_back(item); });

    ConditionalGameEvent<int> event;
    event.RegisterListener(listener);
    // An item must match both conditions, and the listener's stays 3. The event itself stops the
    // first item, 3 against 4. The second passes the event but not the listener, and only the
    // third passes both.
    for (const auto& [condition, item] : {std::pair{4, 3}, {4, 4}, {3, 3}}) {
        event.condition = condition;
        event.Raise(item);
    }
    EXPECT_THAT(heard, ElementsAre(3));
}

TEST(RuntimeSets, HoldEachItemOnce)
{
    struct : RuntimeSet<int> {
    } set;
    for (const int item : {4, 5, 4, 6})
        set.Add(item);
    set.Remove(5);
    // Removing an item that is not in the set does nothing.
    set.Remove(7);
    EXPECT_THAT(set.Items, ElementsAre(4, 6));
    EXPECT_THROW(set[2], std::out_of_range);
}

// Has one reference of each style. Describe ties the field names used in the scene text to the
// members.
struct Traveller : Component {
    static void Describe(Type<Traveller>& type)
    {
        type.Field("goal", &Traveller::goal).Field("name", &Traveller::name);
    }
    ScriptVariableReference<Vec2> goal;
    StringReference name;
};

TEST(Variables, ReferencesFollowTheirVariableOnlyWhenToldTo)
{
    Stage stage;
    stage.Register<Traveller>();
    Stage::AddFile("data/goal.yaml", "{type: Vector2Variable, _value: [1, 2]}");
    Stage::Load(R"(
        Ann:
          Traveller:
            goal: {ConstantValue: [9, 9], Variable: data/goal}
            name: {useConstant: false, variable: {value: Ann}})");
    auto& ann = Stage::Get<Traveller>("Ann");
    // Both a constant and a variable are given, and without an explicit choice the constant wins.
    EXPECT_EQ(ann.goal.Value(), Vec2(9, 9));
    EXPECT_EQ(ann.name.Value(), "Ann");

    ann.goal.UseConstant = false;
    Assets::Get().Load<Vector2Variable>("data/goal")->ApplyChange({0.5F, -2});
    // The reference reads the variable at the time of the call: (1, 2) + (0.5, -2).
    EXPECT_EQ(ann.goal.Value(), Vec2(1.5F, 0));
}

TEST(Variables, WholeNumberSumsNeverTrap)
{
    using enum ArithmeticOperationType::OperationType;
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    ArithmeticOperationType sum;
    // Signed overflow is undefined in C++, and dividing by zero or the lowest int by -1 traps on
    // common processors, so the exact results are fixed here. Overflow wraps: the highest int
    // times 2 is 2^32 - 2, which becomes -2. Division truncates towards zero, and dividing by zero
    // gives 0.
    for (const auto& [a, operation, b, result] : {std::tuple{-7, Divide, 2, -3},
                                                  {7, Divide, 0, 0},
                                                  {kLowest, Divide, -1, kLowest},
                                                  {kHighest, Plus, 1, kLowest},
                                                  {kLowest, Minus, 1, kHighest},
                                                  {kHighest, Multiply, 2, -2}}) {
        sum.operationType = operation;
        EXPECT_EQ(sum.Apply(a, b), result) << a << ' ' << EnumName(operation) << ' ' << b;
    }
    sum.operationType = ArithmeticOperationType::OperationType{9};
    EXPECT_THROW(sum.Apply(1, 1), NotImplemented);
}

TEST(Variables, AnOperationReadsItsOperandsAfreshAndRefusesToBeOneOfThem)
{
    Stage stage;
    Stage::AddFile("data/height.yaml", "type: FloatVariable");
    Stage::AddFile("data/half.yaml",
                   "{type: FloatOperation, a: {variable: data/height}, b: 2, _operationType: {operationType: Divide}}");
    Stage::Load("Kite: {position: [1, 5], SetPositionAxisToFloatVariable: {_intVariable: data/height, _axis: Y}}");
    const auto half = Assets::Get().Load<FloatOperation>("data/half");
    half->SetValue(9);
    // Setting a value on an operation does not stick: the result is still computed from the
    // operands, 0 / 2.
    EXPECT_EQ(half->Value(), 0);
    stage.Step();
    // The step copied the kite's y of 5 into the height variable, so the result is now 5 / 2.
    EXPECT_EQ(half->Value(), 2.5F);

    half->b.variable = half;
    // Reading an operation that is its own operand would recurse without end, so it throws
    // instead.
    EXPECT_THROW(half->Value(), std::logic_error);
    half->b.variable = nullptr;
    // Without a variable the operand falls back to its constant 2, and the earlier failure does
    // not block later reads.
    EXPECT_EQ(half->Value(), 2.5F);
}

} // namespace
} // namespace test
