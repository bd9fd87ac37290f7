#include "core/helpers/life_cycle_helpers.h"
#include "core/helpers/object_helpers.h"
#include "core/helpers/shader_setters.h"
#include "core/helpers/visual_animators.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using namespace Brackenloft::Core;

size_t TimesNoted(const std::string& object)
{
    return Stage::Get<Recorder>(object).Take().size();
}

TEST(SceneHelpers, ADelayedDestructionWaitsThenShrinks)
{
    Stage stage;
    Stage::Load("Leaf: {DestroyHelper: {_dieAfterSeconds: 1, _scaleDownOnDie: true}}");
    const Ref<SceneObject> leaf = Stage::Object("Leaf");
    leaf->GetComponent<DestroyHelper>()->DestroyDelayed();
    stage.StepFor(0.95F);
    EXPECT_EQ(leaf->LocalScale(), Vec3(1));
    stage.StepFor(0.3F);
    EXPECT_LT(leaf->LocalScale().x, 0.9F);
    stage.StepFor(0.15F);
    EXPECT_FALSE(leaf);
}

TEST(SceneHelpers, ARandomIntervalRaisesAtEveryStartAndRunsOnlyOnce)
{
    Stage stage;
    Stage::Load(R"(
        Bird:
          Recorder:
          RaiseEventAtRandomInterval: {_event: {call: Recorder.Note, with: call}, _intervalMinMax: 1,
                                       _startOnCreated: true, _continueWhenEnabled: true})");
    EXPECT_EQ(TimesNoted("Bird"), 2);
    stage.StepFor(3.5F);
    EXPECT_EQ(TimesNoted("Bird"), 3);
    Stage::Object("Bird").SetActive(false);
    stage.StepFor(2);
    Stage::Object("Bird").SetActive(true);
    EXPECT_EQ(TimesNoted("Bird"), 1);
}

TEST(SceneHelpers, AligningSkipsInactiveRoots)
{
    const Stage stage;
    Stage::Load(R"(
        A: {position: [4, 4], AlignObjectsOnAxisWithSeperation: {_distanceBetweenObjects: 3, _axis: Y}}
        Hidden: {active: false, position: [9, 9]}
        B: {position: [1, 1, 1]})");
    Stage::Get<AlignObjectsOnAxisWithSeperation>("A").AlignOnAxis();
    EXPECT_EQ(Stage::Object("A").Position(), Vec3(0));
    EXPECT_EQ(Stage::Object("Hidden").Position(), Vec3(9, 9, 0));
    EXPECT_EQ(Stage::Object("B").Position(), Vec3(0, 3, 0));
}

TEST(SceneHelpers, EachPlatformKeepsItsOwnObjects)
{
    const std::vector<std::tuple<Platform, bool, std::string>> cases{{Platform::Android, false, "Ticked Phone Touch "},
                                                                     {Platform::Linux, false, "Desk "},
                                                                     {Platform::Switch, false, "Touch "},
                                                                     {Platform::Switch, true, "Dev Touch Dock Tool "}};
    for (const auto& [platform, isDevelopment, expected] : cases) {
        const Host host{.platform = platform, .isDevelopmentBuild = isDevelopment};
        Stage stage([&host](RuntimeOptions& options) { options.host = host; });
        Stage::Load(R"(
            Ticked: {PlatformDependantVisibility: {Android: true, PC: true}}
            Dev: {PlatformDependantVisibility: {Android: true, Switch: true, DevelopmentBuildOnly: true}}
            Phone: {VisibleOnIOSAndroidOnly: }
            Touch: {VisibleOnTouchPlatformsOnly: }
            Never: {VisibleOnTouchPlatformsOnly: {_showOnStart: false}}
            Desk: {VisibleOnPCOnly: }
            Dock: {VisibleOnSwitchOnly: }
            Tool: {HideInRelease: })");
        stage.Step();
        std::string shown;
        for (const Ref<SceneObject>& root : World::Get().SceneRoots())
            shown += root->IsActiveSelf() ? root->Name() + " " : "";
        EXPECT_EQ(shown, expected);
    }
}

TEST(SceneHelpers, SpritesSwapForAnotherCopeWithShortListsAndArePutBack)
{
    Stage stage;
    Stage::Load(R"(
        Pair:
          SpriteRenderer: {sprite: {}}
          RandomSpriteAnimation: {PotentialSprites: [{spriteList: [{}, {}]}]}
        Single:
          Recorder:
          SpriteRenderer:
          RandomSpriteAnimation: {PotentialSprites: [{spriteList: [{}]}], OnSpriteChanged: {call: Recorder.Note, with: new}}
        Empty: {Image: , ProceduralUIImageAnimation: {PotentialSprites: [{spriteList: []}]}})");
    auto& pair = Stage::Get<SpriteRenderer>("Pair");
    const AssetRef<Sprite> original = pair.GetSprite();
    stage.Step();
    for (int frame = 0; frame < 20; ++frame) {
        const AssetRef<Sprite> before = pair.GetSprite();
        stage.Step();
        ASSERT_NE(pair.GetSprite(), before);
    }
    EXPECT_EQ(TimesNoted("Single"), 1);
    pair.Owner().SetActive(false);
    EXPECT_EQ(pair.GetSprite(), original);
}

TEST(SceneHelpers, ComponentsThatLackWhatTheyNeedSaySoOnceAndStop)
{
    const std::pair<std::string, std::string> cases[]{
        {"AutoScroll: ", "needs a scroll view"},
        {"SpriteRenderer: , RandomSpriteAnimation: {PotentialSprites: [{spriteList: [{}]}], ListIndex: 1}",
         "ListIndex 1 is not one of its 1 sprite lists"},
        {"SpriteRenderer: , SetShaderFloatFromVariable: {_varName: _Shared}", "has no variable"},
        {"AnchorToViewport: ", "has no camera"},
        {"DirectorNotifications: ", "has no timeline player"},
    };
    Stage stage;
    for (const auto& [components, fault] : cases) {
        SCOPED_TRACE(components);
        Stage::Load("Faulty: {" + components + "}");
        stage.Step(5);
        EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(AllOf(StartsWith("Faulty ("), HasSubstr(fault))));
    }
}

TEST(SceneHelpers, APulseMultipliesTheScaleThatItFound)
{
    Stage stage;
    Stage::Load("Heart: {scale: [2, 4, 1], Pulsate: {Duration: 1, Multiplier: true, ScaleMinMax: [1, 1.5]}}");
    stage.StepFor(kPi / 2);
    EXPECT_THAT(Stage::Object("Heart").LocalScale(), IsNear(Vec3(3, 6, 1), 0.01F));
    Stage::Object("Heart").SetActive(false);
    EXPECT_EQ(Stage::Object("Heart").LocalScale(), Vec3(2, 4, 0));
}

TEST(SceneHelpers, TintsAndShaderValuesLeaveTheSharedMaterialAlone)
{
    Stage stage;
    Stage::Load(R"(
        Ghost:
          SpriteRenderer:
          RendererGroup: {_renderers: [{}, {Sprite: Ghost, InitialColor: [1, 0.5, 1, 0.8]}]}
          SetShaderFloatHelper: {_varName: _Bound}
          SetShaderFloatFromVariable: {_varName: _Shared, _value: {value: 7}}
          SetRandomShaderFloat: {_shaderVariableRef: _Drawn, _randomRange: [2, 3], _randomRangeScale: 10})");
    stage.Step();
    Stage::Get<RendererGroup>("Ghost").SetColorMultiplier({0.5F, 0.5F, 1, 0.5F});
    Stage::Get<RendererGroup>("Ghost").SetAlphaMultiplier(0.5F);
    Stage::Get<SetShaderFloatHelper>("Ghost").SetShaderFloat(4);

    const Material& own = *Stage::Get<Renderer>("Ghost").SharedMaterial();
    EXPECT_THAT(own.MainColor(), IsNear(Color{0.5F, 0.25F, 1, 0.2F}));
    EXPECT_EQ(own.GetFloat("_Bound"), 4);
    EXPECT_EQ(own.GetFloat("_Shared"), 7);
    EXPECT_NEAR(own.GetFloat("_Drawn"), 25, 5);
    EXPECT_NE(&own, Material::Default().get());
}

TEST(SceneHelpers, LettersAreRecolouredAsOftenAsAsked)
{
    for (const int cycles : {0, 2, -1}) {
        Stage stage;
        Stage::Load(fmt::format(R"(
            Title:
              RectTransform: {{size: 300}}
              Text: {{text: a b}}
              TextAnimatedRandomColorFromList: {{_colors: ["#ff0000"], _timeBetweenRandomColor: 1, _cycles: {}}})",
                                cycles));
        auto& text = Stage::Get<Text>("Title");
        int times = 0;
        for (int frame = 0; frame < 270; ++frame) {
            text.SetCharacterColor(1, kBlue);
            stage.Step();
            times += text.CharacterColor(1) == kRed ? 1 : 0;
        }
        EXPECT_EQ(times, cycles < 0 ? 5 : cycles);
    }
}

TEST(SceneHelpers, ImageEffectsRunOnePassOrBoth)
{
    const Stage stage;
    Stage::AddFile("t/shift.glsl", R"(
        uniform sampler2D _MainTex;
        void main() { fragColor = PASS == 0 ? texture(_MainTex, uv).brga : texture(_MainTex, uv) + vec4(0, 0, 1, 0); })");
    for (const auto& [passes, expected] : {std::pair("One", kGreen), std::pair("Two", Color{0, 1, 1, 1})}) {
        Stage::Load(fmt::format("Eye: {{Camera: {{backgroundColor: '#ff0000'}}, "
                                "PostprocessingBuiltIn{}Pass: {{postprocessMaterial: {{shader: t/shift}}}}}}",
                                passes));
        EXPECT_EQ(Stage::Capture()->GetPixel(9, 9), expected);
    }
}

} // namespace
} // namespace test
