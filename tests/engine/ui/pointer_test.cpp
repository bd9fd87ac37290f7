/*
 * Feeds mouse, touch, key and focus input to a scene and checks which objects hear of it and in
 * what order. Event handlers write words into the Recorder on Knob, and a test reads them back
 * through Notes, so an expected list is the exact sequence of events. The fixture loads the event
 * system, a camera and its raycasters ahead of the objects under test. One test skips the events
 * and asks the raycast directly what lies in front.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "tests/support/interface.h"

namespace test {
namespace {

// The centre of the 1280 by 720 window, where the objects under test stand, and a spot near its
// corner that is clear of Knob.
constexpr Vec2 kMiddle{640, 360};
constexpr Vec2 kNowhere{5, 5};

// Needs a Recorder on the same object, since it looks one up on each call.
struct MouseWatcher : Component, IMouseOverListener {
    void OnMouseEnter() override { GetComponent<Recorder>()->Note("over"); }
    void OnMouseExit() override { GetComponent<Recorder>()->Note("off"); }
};

class UiPointer : public Test {
protected:
    // The text is appended to the end of a line of the scene, so it has to start with a line break
    // and keep the same indentation. MouseWatcher is registered first because a scene may name it.
    void Load(const std::string& objects)
    {
        stage.Register<MouseWatcher>();
        Stage::Load(R"(
        Events: {EventSystem: , StandardInputModule: }
        Eye: {position: [0, 0, -10], Camera: , Physics2DRaycaster: , Physics3DRaycaster: })" +
                    objects);
        stage.Step();
    }

    // Only the child Face has a picture to hit, so the events noted on Knob have travelled up from
    // it. The button's click and the trigger's events share one Recorder, which keeps their order.
    void LoadButton()
    {
        Load(R"(
        Hud:
          Canvas:
          CanvasGroup:
          children:
            Knob:
              RectTransform: {size: 100}
              Recorder:
              Button: {onClick: {call: Recorder.Note, with: click}}
              EventTrigger:
                onPointerEnter: {call: Recorder.Note, with: enter}
                onPointerExit: {call: Recorder.Note, with: exit}
                onPointerDown: {call: Recorder.Note, with: down}
                onPointerUp: {call: Recorder.Note, with: up}
              children: {Face: {RectTransform: {anchor: stretch}, Image: }})");
    }

    // Taking the notes also empties the record, so each check sees just what happened since the
    // one before.
    static std::vector<std::string> Notes() { return Stage::Get<Recorder>("Knob").Take(); }

    Stage stage;
};

TEST_F(UiPointer, MouseAndFingerClickOnlyWhereTheyPressed)
{
    LoadButton();
    Feed::Click(stage, kMiddle);
    EXPECT_THAT(Notes(), ElementsAre("enter", "down", "up", "click"));
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverObject());

    Feed::Click(stage, kMiddle, MouseButton::Right);
    // The pointer never left, hence no second enter, and the right button presses without
    // clicking.
    EXPECT_THAT(Notes(), ElementsAre("down", "up"));

    Feed::MouseDown();
    Feed::MouseMove(kNowhere);
    Feed::MouseUp();
    stage.Step(3);
    // The release happens away from the button. It still hears up, as the object that was pressed,
    // but gets no click.
    EXPECT_THAT(Notes(), ElementsAre("down", "exit", "up"));

    Feed::Tap(stage, kMiddle);
    // A finger has no place once lifted, so unlike the mouse it ends with an exit and is over
    // nothing afterwards.
    EXPECT_THAT(Notes(), ElementsAre("enter", "down", "up", "click", "exit"));
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverObject());
}

TEST_F(UiPointer, LosingFocusEndsAPressWithoutAClick)
{
    LoadButton();
    Feed::MouseMove(kMiddle);
    Feed::MouseDown();
    stage.Step(2);
    Feed::Focus(false);
    stage.Step(2);
    Feed::Focus(true);
    stage.Step(2);
    // Losing focus lets go of the press and the hover without a click. The second enter comes from
    // the mouse still resting there when focus returns.
    EXPECT_THAT(Notes(), ElementsAre("enter", "down", "up", "exit", "enter"));
}

TEST_F(UiPointer, AVirtualMouseFinishesItsClickThoughTheRealOneIsNudged)
{
    LoadButton();
    Mouse cursor("Virtual");
    Input::AddDevice(cursor);
    for (const bool isDown : {true, false}) {
        // Writes the virtual mouse from within the input update, while the real one is fed a new
        // position in the same frame. The callback refers to this round's isDown, so it must be
        // removed before the round ends.
        const auto write = Input::Get().updated.Add(cursor, [&] {
            cursor.Write(Mouse::kPosition, kMiddle);
            cursor.Write(Mouse::kPress, ButtonValue(isDown));
        });
        // Adds 1 in the first round and 0 in the second, so that the real mouse is at a different
        // place each time.
        Feed::MouseMove(kNowhere + ButtonValue(isDown));
        stage.Step();
        Input::Get().updated.Remove(write);
    }
    EXPECT_THAT(Notes(), ElementsAre("enter", "down", "up", "click"));
    Input::RemoveDevice(cursor);
}

TEST_F(UiPointer, ALockedOrHiddenButtonAnswersNeitherClickNorEnterKey)
{
    LoadButton();
    Feed::Click(stage, kMiddle);
    Feed::Press(stage, Key::Enter);
    // The mouse click also selects the button, which is why Enter then gives a second click.
    EXPECT_THAT(Notes(), Contains("click").Times(2));

    Stage::Get<CanvasGroup>("Hud").SetInteractable(false);
    Feed::Click(stage, kMiddle);
    Feed::Press(stage, Key::Enter);
    // Unlocked again, so that only the disabled canvas can hold back the input that follows.
    Stage::Get<CanvasGroup>("Hud").SetInteractable(true);
    Stage::Get<Canvas>("Hud").SetEnabled(false);
    Feed::Press(stage, Key::Enter);
    Feed::Click(stage, kMiddle);
    EXPECT_THAT(Notes(), Not(Contains("click")));
}

TEST_F(UiPointer, TheFrontMostThingIsHit)
{
    Load(R"(
        Ghost: {layer: Ignore Raycast, position: [0, 0, -3], BoxCollider2D: }
        FarBox: {position: [0, 0, 4], BoxCollider: }
        NearBox: {position: [0, 0, 2], BoxCollider: }
        High: {BoxCollider2D: , SpriteRenderer: {sortingOrder: 5}}
        Low: {BoxCollider2D: , SpriteRenderer: {sortingOrder: 2}}
        Sign: {scale: 0.01, RectTransform: {size: 100}, Canvas: {mode: World, sortingLayer: Overhead}, Image: }
        Hud:
          Canvas:
          children:
            Raised: {RectTransform: {size: 50}, Canvas: {overrideSorting: true, sortingOrder: 1}, Image: }
            Under: {RectTransform: {size: 50}, Image: }
            Over: {RectTransform: {size: 50}, Image: }
            Deaf: {RectTransform: {size: 50}, Image: {raycastTarget: false}}
            Folded: {scale: 0, RectTransform: {size: 50}, Image: }
            Hidden: {RectTransform: {size: 50}, Canvas: {enabled: false}, Image: }
            Passed: {RectTransform: {size: 50}, CanvasGroup: {blocksRaycasts: false}, Image: }
            Cut: {position: [200, 0], RectTransform: {size: 50}, RectMask: , children: {In: {RectTransform: {size: 900}, Image: }}})");
    // Each round removes the front-most object to uncover the next. A raised canvas comes first,
    // then later siblings before earlier ones, the world canvas on its own sorting layer, sprites
    // by sorting order, and boxes by distance from the camera.
    for (const char* name : {"Raised", "Over", "Under", "Sign", "High", "Low", "NearBox", "FarBox"}) {
        const Ref<SceneObject> hit = UiSystem::Get().Raycast(kMiddle).object;
        ASSERT_EQ(hit->Name(), name);
        hit->SetActive(false);
        stage.Step();
    }
    // What remains must not be hit, though it lies in the way: an ignored layer, a picture that is
    // no target, zero scale, a disabled canvas, a group that lets rays pass, and a child that
    // reaches the middle only outside its mask.
    EXPECT_FALSE(UiSystem::Get().Raycast(kMiddle).object);
}

TEST_F(UiPointer, ACollidersObjectHearsClicksAndTheMouseComingOver)
{
    Load(R"(
        Knob:
          CircleCollider2D: {radius: 1}
          Recorder:
          MouseWatcher:
          EventTrigger: {onPointerClick: {call: Recorder.Note, with: click}})");
    Feed::Click(stage, kMiddle);
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverObject());
    Feed::Click(stage, kNowhere);
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverObject());
    EXPECT_THAT(Notes(), ElementsAre("over", "click", "off"));
}

} // namespace
} // namespace test
