/*
 * Drives the interface helpers through a small page of widgets: clicks, positions, replaced texts
 * and camera assignment. Clicks are fed in as input at the patch's position and land in a Recorder
 * on the camera object, so the notes show which handlers ran. Changes to variables and cameras are
 * checked after a step.
 */
#include "core/foundation/text_replacer.h"
#include "core/foundation/ui_extensions.h"
#include "engine/ui/canvas.h"
#include "tests/support/feed.h"

namespace test {
namespace {

using namespace Brackenloft::Core;

// The button's authored response and the listeners added in code write to the same Recorder, on
// Eye. The two texts share one variable and differ only in AlwaysUpdate.
class UiHelpers : public Test {
protected:
    UiHelpers()
    {
        Stage::AddFile("data/title.yaml", "{type: StringVariable, value: Dunes}");
        Stage::Load(R"(
            Eye: {position: [30, 0, -10], Camera: , EventSystem: , StandardInputModule: , Recorder: }
            Page:
              RectTransform:
              Canvas:
              children:
                Patch:
                  RectTransform: {size: 100}
                  Image:
                  Button: {onClick: {call: Recorder.Note, target: Eye, with: authored}}
                Once: {RectTransform: , Text: , TextReplacer: {Text: Once, Variable: data/title}}
                Ever: {RectTransform: , Text: , TextReplacer: {Text: Ever, Variable: data/title, AlwaysUpdate: true}})");
        stage.Step();
    }

    Stage stage;
};

TEST_F(UiHelpers, ClickEntriesComeAndGoAndDisabledButtonsKeepOnlyAuthoredListeners)
{
    SceneObject& patch = Stage::Object("Patch");
    auto& notes = Stage::Get<Recorder>("Eye");
    auto& button = Stage::Get<Button>("Patch");
    // Returns the entry so that the caller can later remove exactly that one.
    const auto add = [&](const char* note) {
        return SceneObjectExtensions::AddClickEventTriggerEntry(
            patch, notes, [&notes, note](const PointerEvent&) { notes.Note(note); });
    };
    button.onClick.Add(notes, [&notes] { notes.Note("code"); });
    // Blocks the button and also strips the listener added in code. The authored one stays and is
    // heard again once the button is interactable.
    Extensions::DisableAllButtonsInChildren(Stage::Object("Page"));
    const auto first = add("first");
    add("second");
    SceneObjectExtensions::RemoveEventTriggerEntry(patch, first);
    Feed::Click(stage, patch.Position());
    // Trigger entries do not depend on the button being interactable, so the remaining one fires
    // while onClick stays silent.
    EXPECT_THAT(notes.Take(), ElementsAre("second"));

    SceneObjectExtensions::RemoveAllEventTriggerEntries(patch);
    button.SetInteractable(true);
    Feed::Click(stage, patch.Position());
    EXPECT_THAT(notes.Take(), ElementsAre("authored"));
}

TEST_F(UiHelpers, OnlyAnOverlaysElementsAreScreenPoints)
{
    // The page belongs to an overlay canvas, so its position is taken as a screen point and
    // converted to the world, which here gives the camera's position.
    EXPECT_THAT(SceneObjectExtensions::GetWorldPosUIElement(Stage::Object("Page")), IsNear(Vec3(30, 0, -10)));
    Stage::Object("Eye").SetPosition({640, 360, 0});
    // Eye is not on a canvas. Its position comes back unconverted, even though the numbers could
    // pass for pixels.
    EXPECT_EQ(SceneObjectExtensions::GetWorldPosUIElement(Stage::Object("Eye")), Vec3(640, 360, 0));
}

TEST_F(UiHelpers, AReplacedTextFollowsItsVariableOnlyWhenAskedTo)
{
    Stage::Get<Gearwick::Variables::TextReplacer>("Once").Variable->SetValue("Harbour");
    stage.Step();
    EXPECT_EQ(Stage::Get<Text>("Once").GetText(), "Dunes");
    EXPECT_EQ(Stage::Get<Text>("Ever").GetText(), "Harbour");
}

TEST_F(UiHelpers, CanvasesGetTheTaggedCameraOrElseTheMainOne)
{
    // No camera is tagged Missing, so the second case exercises the fallback.
    for (const auto& [tag, camera] : {std::pair{"Side", "Side"}, {"Missing", "Main"}}) {
        // Doubled braces come out of fmt as single ones; only the lone pair is filled, with the
        // tag.
        Stage::Load(fmt::format(R"(
            Main: {{tag: MainCamera, Camera: }}
            Side: {{tag: Side, Camera: }}
            Book:
              AssignCamToCanvas: {{_assignChildren: true, _camTag: {}, _fallbackToMainCam: true}}
              children: {{Page: {{active: false, RectTransform: , Canvas: {{mode: Camera}}}}}})",
                                tag));
        stage.Step();
        // Page is inactive and must get its camera all the same.
        EXPECT_EQ(Stage::Get<Canvas>("Page").WorldCamera()->Owner().Name(), camera);
        EXPECT_EQ(Stage::Get<Canvas>("Page").PlaneDistance(), 10);
    }
}

} // namespace
} // namespace test
