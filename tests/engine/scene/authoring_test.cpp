/*
 * Checks how scenes and templates written as text turn into objects, and what is logged if they
 * are wrong. Step, Purse and Dummy are sample types whose Describe functions give the names that
 * the text uses for fields and operations. The fixture registers them before a test loads
 * anything, as a type name that is not registered is an error. The tests then load text, raise
 * events or look objects up, and compare the results, while the last one follows loads that run
 * over several steps.
 */
#include "engine/scene/assets.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_loader.h"
#include "tests/support/stage.h"

namespace test {
namespace {

// The gap in the values keeps an entry's place in the list from passing for its value.
enum class Mood { Calm, Cross = 5 };

// The defaults are what an empty {} in a list yields. FieldsAre compares by position, so the order
// of the members matters to the tests.
struct Step {
    static void Describe(Type<Step>& type) { type.Field("length", &Step::length).Field("mood", &Step::mood); }
    float length = 1;
    Mood mood = Mood::Calm;
};

struct Purse : DataAsset {
    // An operation is called from text as type and name, here Purse.Add.
    static void Describe(Type<Purse>& type) { type.Field("coins", &Purse::coins).Operation("Add", &Purse::Add); }
    void Add(int more) { coins += more; }
    int coins = 0;
};

// The events differ in what they pass on: a number from paid, a component from met. A binding
// without a "with" hands that value to its operation. The text says "friend", which is a C++
// keyword and so cannot name the member.
struct Dummy : Component {
    static void Describe(Type<Dummy>& type)
    {
        type.Field("steps", &Dummy::steps)
            .Field("tint", &Dummy::tint)
            .Field("friend", &Dummy::friendOf)
            .Field("purse", &Dummy::purse)
            .Field("paid", &Dummy::paid)
            .Field("met", &Dummy::met)
            .Operation("Befriend", &Dummy::Befriend);
    }
    void Befriend(Dummy& other) { friendOf = other; }

    std::vector<Step> steps;
    Color tint;
    Ref<Dummy> friendOf;
    AssetRef<Purse> purse;
    Event<int> paid;
    Event<Dummy&> met;
};

class Authoring : public Test {
protected:
    Authoring()
    {
        stage.Register<Dummy, Purse>();
        Stage::AddFile("data/purse.yaml", "{type: Purse, coins: 3}");
    }

    Stage stage;
};

TEST_F(Authoring, FieldsReferencesAndBindingsAreRead)
{
    // Ann refers to Bob before he is listed and although he is inactive. Her purse and the first
    // binding name the same asset file, while Bob's purse is written in place and is his own.
    Stage::Load(R"(
        Ann:
          position: [1, 2]
          Recorder:
          Dummy:
            steps: [{length: 2, mood: Cross}, {}]
            tint: "#ff000080"
            friend: Bob
            purse: data/purse
            paid:
              - {call: Purse.Add, asset: data/purse}
              - {call: Recorder.Note, with: paid}
              - {call: SetActive, target: Bob, with: true}
            met: {call: Dummy.Befriend, target: Bob}
        Bob: {active: false, Dummy: {purse: {coins: 9}}})");
    auto& ann = Stage::Get<Dummy>("Ann");
    auto& bob = Stage::Get<Dummy>("Bob");

    EXPECT_THAT(ann.Owner().Position(), IsNear(Vec3(1, 2, 0)));
    EXPECT_THAT(ann.steps, ElementsAre(FieldsAre(2, Mood::Cross), FieldsAre(1, Mood::Calm)));
    // The last two digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_THAT(ann.tint, IsNear(Color{1, 0, 0, 0.502F}));
    EXPECT_EQ(ann.friendOf.Get(), &bob);
    EXPECT_EQ(bob.purse->coins, 9);

    // Removes listeners added in code but keeps the bindings from the text, as the calls below
    // still arrive.
    ann.paid.RemoveAll();
    ann.paid.Raise(4);
    ann.met.Raise(ann);
    // The binding to Purse.Add has no argument of its own, so it receives the raised 4: 3 + 4 = 7.
    // The other two have a "with", which replaces the raised value.
    EXPECT_EQ(ann.purse->coins, 7);
    EXPECT_THAT(Stage::Get<Recorder>("Ann").Take(), ElementsAre("paid"));
    EXPECT_TRUE(bob.IsActiveAndEnabled());
    EXPECT_EQ(bob.friendOf.Get(), &ann);
}

TEST_F(Authoring, TemplatesNestTakeOverridesAndReferToTheirOwnObjects)
{
    // "${word}!" builds a text from a parameter, "...$more" splices a list into the surrounding
    // one, and "when" leaves the object out if its value is false.
    Stage::AddFile("templates/person.yaml", R"(
parameters: {word: required, more: [], hat: false}
Recorder:
Dummy:
  friend: Shadow
  paid: [{call: Recorder.Note, with: "${word}!"}, ...$more]
children:
  Shadow: {position: [0, -1], scale: 2, Dummy: }
  Hat: {when: $hat})");
    Stage::AddFile("templates/guard.yaml", "{template: templates/person, with: {word: halt, hat: true}}");
    // "paid+" appends to the template's list instead of replacing it, so Bob gives both "halt!"
    // and "thanks".
    Stage::Load(R"(
        Ann: {template: templates/person, with: {word: hi, more: [{call: Recorder.Note, with: again}]}}
        Bob:
          template: templates/guard
          Dummy: {paid+: {call: Recorder.Note, with: thanks}}
          children: {Shadow: {scale: 3}})");

    for (const char* name : {"Ann", "Bob"}) {
        // Ann and Bob each have a Shadow, and each reference must lead to the one below its own
        // object.
        EXPECT_EQ(Stage::Get<Dummy>(name).friendOf->Owner().Parent()->Name(), name);
        Stage::Get<Dummy>(name).paid.Raise(0);
    }
    EXPECT_THAT(Stage::Get<Recorder>("Ann").Take(), ElementsAre("hi!", "again"));
    EXPECT_THAT(Stage::Get<Recorder>("Bob").Take(), ElementsAre("halt!", "thanks"));
    EXPECT_FALSE(Stage::Object("Ann").FindChild("Hat"));
    // Bob overrides only the scale and keeps the template's position, so {1, 0, 0} becomes 3 * 1 +
    // 0 across and -1 down.
    EXPECT_THAT(Stage::Object("Bob/Shadow").TransformPoint({1, 0, 0}), IsNear(Vec3(3, -1, 0)));

    const Ref<SceneObject> copy = Assets::Get().Load<ObjectTemplate>("templates/guard")->Instantiate();
    EXPECT_TRUE(copy->FindChild("Hat"));
    EXPECT_TRUE(copy->GetComponent<Dummy>()->IsActiveAndEnabled());
}

TEST_F(Authoring, MistakesNameFileLineAndKey)
{
    // Names itself, which must end in an error and not in endless nesting.
    Stage::AddFile("templates/loop.yaml", "template: templates/loop");
    const std::pair<const char*, const char*> cases[] = {
        {"A: {Dumy: }", "scenes/Test.yaml:2: 'Dumy': there is no type"},
        {"A: {Dummy: {tnt: 1}}", "scenes/Test.yaml:2: 'tnt': Dummy has no such field"},
        {"A: {Dummy: {steps: [{mood: Glad}]}}", "'mood': 'Glad' is none of Calm, Cross"},
        {"A: {position: [nan, 0]}", "'position': 'nan' is not a number"},
        {"A: {Dummy: {friend: Nobody}}", "'friend': cannot find the object 'Nobody'"},
        {"A: {Dummy: {friend: X}, children: {B: {children: {X: }}, C: {children: {X: }}}}", "could be A/B/X or A/C/X"},
        {"A: {Dummy: {purse: data/none}}", "scenes/Test.yaml:2: 'purse': there is no asset 'data/none'"},
        {"A: {Dummy: {paid: {call: Dummy.Fly}}}", "'call': there is no operation 'Dummy.Fly'"},
        {"A: {Dummy: {paid: {call: Dummy.Befriend}}}", "Befriend needs an argument"},
        {"A: {template: templates/loop}", "does a template contain itself?"},
        {"A: {Dummy: [", "scenes/Test.yaml:"},
        {"A:\nA:", "scenes/Test.yaml:3: 'A': this key is given twice"},
    };
    for (const auto& [objects, message] : cases) {
        Stage::Load(objects);
        // Exactly one error per mistake is allowed. Taking the errors also empties the log for the
        // next case.
        EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr(message))) << objects;
    }
}

TEST_F(Authoring, ReferenceIdsComeFromNamesNotOrder)
{
    Stage::Load("A: {Dummy: , Recorder: }\nB: {Dummy: }");
    const int64_t id = Stage::Get<Dummy>("A").ReferenceId();
    // The id must tell apart two components of one type on different objects, and two types on one
    // object.
    EXPECT_THAT(id, Not(AnyOf(0, Stage::Get<Dummy>("B").ReferenceId(), Stage::Get<Recorder>("A").ReferenceId())));

    // Objects and components now come in another order and A is inactive, yet the id from the
    // first load must find the new Dummy.
    Stage::Load("B: {Dummy: }\nA: {active: false, Recorder: , Dummy: }");
    EXPECT_EQ(World::Get().FindByReferenceId(id).Get(), &Stage::Get<Dummy>("A"));
}

TEST_F(Authoring, ALoadWaitsAtNineTenthsAndAFaultyOneKeepsTheScene)
{
    Stage::Load("Old:");
    Stage::AddFile("scenes/Broken.yaml", "objects: [");
    const auto broken = SceneLoader::Get().LoadAsync("Broken");
    stage.Step(5);
    // The unclosed bracket makes this load fail, with one error. Old is looked for further down
    // and must have survived it.
    EXPECT_TRUE(broken->HasFailed());
    EXPECT_THAT(stage.Log().TakeErrors(), SizeIs(1));

    Stage::AddFile("scenes/Next.yaml", "objects: {New: }");
    const auto load = SceneLoader::Get().LoadAsync("Next");
    load->AllowActivation(false);
    stage.Step(10);
    // Without permission to activate, the load stops at 0.9 however many steps follow, and the old
    // scene stays in place. Once allowed, a single step swaps the scenes.
    EXPECT_EQ(load->Progress(), 0.9F);
    EXPECT_TRUE(World::Get().FindObject("Old"));

    load->AllowActivation(true);
    stage.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(World::Get().ActiveSceneName(), "Next");
    EXPECT_FALSE(World::Get().FindObject("Old"));
}

} // namespace
} // namespace test
