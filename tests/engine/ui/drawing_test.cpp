/*
 * Renders small scenes and judges them by pixels, texts and saved screenshots. The first test
 * captures one frame and samples it at points measured from the screen position of named objects.
 * The second fills a canvas with shared templates, operates two of them, then shows the same popup
 * in each language to find text that outgrows its box. Scenes and input are stepped before a
 * capture or an overflow check, so that what is examined has been laid out.
 */
#include "core/ui/circle_mask.h"
#include "core/ui/popup_service.h"
#include "engine/localization/localization.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "tests/support/interface.h"

namespace test {
namespace {

Color ColorAt(const Texture& picture, Vec2 point)
{
    return picture.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
}

// Clones the base material before tinting it; setting the colour on the base itself would also
// turn whatever else is drawn with it green.
struct Greener : Component, IMaterialModifier {
    AssetRef<Material> GetModifiedMaterial(const AssetRef<Material>& base) override
    {
        AssetRef<Material> green = base->Clone();
        green->SetMainColor(kGreen);
        return green;
    }
};

TEST(UiDrawing, GroupsMasksFillsAndModifiersShowInThePicture)
{
    Stage stage;
    stage.Register<Greener>();
    Stage::Load(R"(
        Eye: {position: [0, 0, -10], Camera: }
        Sign: {position: [0, 4], scale: 0.01, RectTransform: {size: 50}, Canvas: {mode: World}, Image: {color: [1, 0, 0]}}
        Hud:
          Canvas:
          children:
            Faded:
              RectTransform: {position: [-400, 0]}
              CanvasGroup: {alpha: 0.5}
              children: {Twice: {RectTransform: {size: 100}, Canvas: {overrideSorting: true}, CanvasGroup: {alpha: 0.5}, Image: }}
            Cut:
              RectTransform: {position: [-200, 0], size: 40}
              RectMask:
              children: {Large: {RectTransform: {size: 100}, Image: }}
            Filled: {RectTransform: {size: 100}, Image: {fillAmount: 0.3}}
            Kept: {RectTransform: {position: [200, 0], size: [100, 20]}, Image: {fit: Keep}, Greener: }
            Hidden: {RectTransform: {position: [400, 0], size: 100}, Canvas: {enabled: false}, Image: })");
    stage.Step();
    // Offsets are pixels to the right of the object's centre. Faded multiplies two group alphas,
    // 0.5 * 0.5 = 0.25, even through a nested canvas with its own sorting. Cut's mask is 40 wide,
    // so 15 lies within its half width of 20 and 25 beyond it, though the child is 100 wide.
    // Filled spans -50 to 50, and 0.3 of that ends at -20. Kept shows as a centred square 20 wide,
    // which ends 10 from the centre.
    const std::tuple<const char*, float, Color> cases[] = {
        {"Sign", 0, kRed},       {"Faded", 0, {0.25F, 0.25F, 0.25F}},
        {"Cut", 15, kWhite},     {"Cut", 25, kBlack},
        {"Filled", -25, kWhite}, {"Filled", -15, kBlack},
        {"Kept", 5, kGreen},     {"Kept", 15, kBlack},
        {"Hidden", 0, kBlack},
    };
    const AssetRef<Texture> picture = Stage::Capture();
    for (const auto& [name, offset, color] : cases)
        EXPECT_THAT(ColorAt(*picture, ScreenPointOf(name) + Vec2(offset, 0)), IsNear(color, 0.02F)) << name << offset;
}

TEST(UiDrawing, TheSharedTemplatesHoldTheirWordsInEveryLanguage)
{
    Stage stage;
    Stage::Load(R"(
        Audio: {AudioManager: }
        Events: {template: templates/ui/event_system}
        Eye: {position: [0, 0, -10], Camera: }
        Popups: {template: templates/ui/popup}
        Mask: {template: templates/ui/circle_mask}
        Hud:
          template: templates/ui/canvas
          children:
            Backdrop: {RectTransform: {anchor: stretch}, Image: {sprite: pictures/loading/screen, fit: Cover}}
            Menu: {template: templates/ui/round_button, with: {icon: menu}, RectTransform: {anchor: topLeft, margin: 16}}
            Sheet:
              template: templates/ui/panel
              with: {size: [480, 620]}
              VerticalLayoutGroup: {padding: 44, spacing: 16, alignment: top}
              children:
                Title: {template: templates/ui/label, with: {term: Popup/ContinueOrStartOver, anchor: center, size: [390, 70]}}
                Start: {template: templates/ui/text_button, with: {term: Popup/StartOver}}
                Volume: {template: templates/ui/slider, Slider: {value: 0.6}}
                Address: {template: templates/ui/input_field}
                Choice: {template: templates/ui/dropdown, with: {options: [800 x 600, 1280 x 720, 1600 x 900, 1920 x 1080, 2560 x 1440, 3840 x 2160]}})");
    // The click selects the field first, because typed text reaches an input field only while it
    // is selected.
    ClickOn(stage, "Address");
    Feed::Type("somebody.with.a.long.name@example.org");
    Stage::Get<Dropdown>("Choice").Open();
    stage.Step(2);
    Stage::SaveShot("ui_widgets");
    Stage::Get<Dropdown>("Choice").Close();

    for (const Language& language : Localization::Get().Languages()) {
        Localization::Get().SetLanguage(language.code);
        // No step comes between the change of language and this check, so the label has to take
        // its new words at once.
        EXPECT_THAT(Stage::Get<Text>("Start/Label").GetText(), HasSubstr(Translate("Popup/StartOver")));
        // The popup is shown anew in each round without being closed in between; the click on
        // NoButton after the loop answers the last one.
        PopupService::instance()->ShowPopup(PopupService::PopupType::TwoButton, true,
                                            Translate("Popup/ResetProgressCurrentGameWarning"),
                                            Translate("Popup/StartOver"), Translate("Popup/No"), nullptr, nullptr);
        stage.Step();
        EXPECT_THAT(OverflowingTexts(), IsEmpty()) << language.code;
        Stage::SaveShot("ui_popup_" + language.code);
    }

    ClickOn(stage, "NoButton");
    Stage::Get<Brackenloft::Core::CircleMask>("Mask").TransitionTo();
    stage.StepFor(1.1F);
    Stage::SaveShot("ui_circle_mask");
    const AssetRef<Texture> picture = Stage::Capture();
    // The middle column is bright at y 120 and dark at y 80, which places the edge of the circle
    // 240 to 280 pixels from the middle row at 360.
    EXPECT_GT(ColorAt(*picture, {640, 120}).r, 0.6F);
    EXPECT_LT(ColorAt(*picture, {640, 80}).r, 0.2F);
}

} // namespace
} // namespace test
