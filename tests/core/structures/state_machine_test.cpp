/*
 * Drives a state machine, and then animator callbacks, through a scene given as text, and judges
 * them by the order of the notes their events leave. The fixture wires the machine's events to a
 * Recorder on the same object, so one list shows how machine-wide and per-state events interleave.
 * A test changes state by step, name, index or object, then takes the notes and compares the whole
 * list.
 */
#include "core/structures/state.h"
#include "engine/animation/animator.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using BL::Core::State;
using BL::Core::StateMachine;

class StateMachines : public Test {
protected:
    // Blink sits under Idle, not directly under Menu, and Other holds a second Busy outside the
    // machine; the refusal and lookup tests depend on both. The one step lets the machine enter
    // its default state, so each test begins in Idle with "+first" and "+any" already noted.
    StateMachines()
    {
        Stage::Load(R"(
            Menu:
              Recorder:
              StateMachine:
                defaultState: Idle
                OnFirstStateEntered: {call: Recorder.Note, with: +first}
                OnFirstStateExited: {call: Recorder.Note, with: -first}
                OnLastStateEntered: {call: Recorder.Note, with: +last}
                OnLastStateExited: {call: Recorder.Note, with: -last}
                OnStateEntered: {call: Recorder.Note, with: +any}
                OnStateExited: {call: Recorder.Note, with: -any}
              children:
                Idle: {State: {_onExitState: {call: Recorder.Note, with: -idle}}, children: {Blink: {State: }}}
                Busy: {State: {_onEnterState: {call: Recorder.Note, with: +busy}}}
            Other: {children: {Busy: }})");
        stage.Step();
    }

    static StateMachine& Menu() { return Stage::Get<StateMachine>("Menu"); }
    // Taking the notes also empties the Recorder, so a later check sees just what happened since
    // the previous one.
    static std::vector<std::string> Notes() { return Stage::Get<Recorder>("Menu").Take(); }

    Stage stage;
};

TEST_F(StateMachines, EveryChangeIsAnExitThenAnEnterAndTheEndsDoNotWrap)
{
    EXPECT_FALSE(Stage::Object("Menu/Busy").IsActiveSelf());
    // Idle is the first state, so Previous returns it and adds no notes; the two found below date
    // from the start.
    EXPECT_EQ(Menu().Previous()->Name(), "Idle");
    EXPECT_THAT(Notes(), ElementsAre("+first", "+any"));

    // The first Next moves to Busy and the second stays there. The six notes therefore belong to a
    // single change: first or last, then any, then the state's own event, on the way out and again
    // on the way in.
    EXPECT_EQ(Menu().Next()->Name(), "Busy");
    EXPECT_EQ(Menu().Next()->Name(), "Busy");
    EXPECT_THAT(Notes(), ElementsAre("-first", "-any", "-idle", "+last", "+any", "+busy"));
    EXPECT_TRUE(Menu().AtLast() && !Menu().AtFirst() && !Stage::Object("Idle").IsActiveSelf());

    // Other/Busy is no child of Menu, yet Menu's own Busy is left and entered again, as "+busy"
    // shows. Re-entry is permitted here because allowReentry keeps its default.
    Stage::Get<State>("Idle").ChangeState(Stage::Object("Other/Busy"));
    EXPECT_THAT(Notes(), ElementsAre("-last", "-any", "+last", "+any", "+busy"));

    Menu().returnToDefaultOnDisable = true;
    Menu().Owner().SetActive(false);
    EXPECT_EQ(Menu().currentState->Name(), "Idle");
}

TEST_F(StateMachines, RefusedChangesChangeNothingAndSayWhyWhenVerbose)
{
    // Drops the notes of the start, so that the empty list expected further down speaks for the
    // refused changes alone.
    Notes();
    Menu().allowReentry = false;
    EXPECT_FALSE(Menu().ChangeState(0));
    EXPECT_THAT(stage.Log().TakeInfos(), IsEmpty());

    Menu().verbose = true;
    // Three names for three refusals: the current state, a state nested one level too deep, and a
    // name that is not there. With two children the valid indexes are 0 and 1, so 2 and -1 both
    // miss and share one message.
    for (const char* name : {"Idle", "Idle/Blink", "Nap"})
        EXPECT_FALSE(Menu().ChangeState(name));
    for (const int index : {2, -1})
        EXPECT_FALSE(Menu().ChangeState(index));
    EXPECT_THAT(stage.Log().TakeInfos(),
                ElementsAre("Menu: State change ignored. State machine \"Menu\" already in \"Idle\" state.",
                            R"(Menu: State "Blink" is not a child of "Menu" StateMachine state change canceled.)",
                            StartsWith(R"(Menu: "Menu" does not contain a state by the name of "Nap" please)"),
                            StartsWith("Menu: Index is greater"), StartsWith("Menu: Index is greater")));
    // Blink's parent is Idle, which has no StateMachine, and this is logged as an error instead of
    // a verbose info.
    Stage::Get<State>("Blink").Next();
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre("States must be the child of a StateMachine to operate."));
    EXPECT_THAT(Notes(), IsEmpty());

    // Once its object is switched off from outside, Idle can be entered again although it is
    // current and allowReentry is false.
    Stage::Object("Idle").SetActive(false);
    EXPECT_TRUE(Menu().ChangeState(0));
}

TEST_F(StateMachines, AChangeAskedForByAnExitEventIsRefused)
{
    Menu().OnStateExited.Add(Menu(), [](SceneObject&) { EXPECT_FALSE(Menu().ChangeState("Idle")); });
    EXPECT_EQ(Menu().Next()->Name(), "Busy");
}

TEST_F(StateMachines, AStateThatAnEnterEventPassesOverStaysInactive)
{
    // The listener also runs for the nested entry into Idle. Previous raises nothing at the first
    // state, which ends the recursion, and the outer Next then reports Idle, where the machine
    // really stands.
    Menu().OnStateEntered.Add(Menu(), [](SceneObject&) { Menu().Previous(); });
    EXPECT_EQ(Menu().Next()->Name(), "Idle");
    EXPECT_TRUE(Stage::Object("Idle").IsActiveSelf());
    EXPECT_FALSE(Stage::Object("Menu/Busy").IsActiveSelf());
}

TEST_F(StateMachines, AnimatorsThatShareAControllerEachReportToTheirOwnRules)
{
    Stage::AddFile("animations/door.yaml", R"(
type: AnimatorController
states:
  Shut: {behaviours: [{type: StateMachineEvent}]}
  Open: {behaviours: [{type: StateMachineEvent}]})");
    // The rule without a state name notes both starts despite its layerIndex of 3, while the Shut
    // rule on layer 1 stays silent. Gate plays the same controller without rules, so its callbacks
    // must not add to Door's notes.
    Stage::Load(R"(
        Door:
          Recorder:
          Animator: {controller: animations/door}
          StateMachineCallbackEvents:
            rulesList:
              - {layerIndex: 3, onAnimationStart: {call: Recorder.Note, with: any}}
              - {animationStateName: Shut, layerIndex: 1, onAnimationStart: {call: Recorder.Note, with: never}}
              - animationStateName: Base.Shut
                onAnimationUpdate: {call: Recorder.Note, with: still}
                onAnimationEnd: {call: Recorder.Note, with: ended}
        Gate: {Animator: {controller: animations/door}})");
    stage.Step(2);
    Stage::Get<Animator>("Door").Play("Open");
    stage.Step();
    EXPECT_THAT(Stage::Get<Recorder>("Door").Take(), ElementsAre("any", "still", "ended", "any"));
}

} // namespace
} // namespace test
