/*
 * Paints on the easel with mouse and finger and checks what the canvas shows, keeps and logs. Load
 * sets up a studio with one of two kinds of easel: one painted layer by layer, the other with
 * cut-outs placed by a press. Scrub makes the strokes; the canvas's textures, its children and the
 * log then tell how far the puzzle has come. Reading the log empties it, so each check covers what
 * happened since the one before. The last test puts the easel into the small level, where the
 * avatar listens to the same presses.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/assets.h"
#include "minigames/paintlayers/painting_layers_game_manager.h"
#include "tests/game/world/small_level.h"
#include "tests/playthrough/hand.h"
#include "tests/support/interface.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Where Load and the level test put the easel; the three have to agree.
constexpr Vec3 kMiddle{2.1F, 0.5F, 0};

class Easel : public testing::Test {
protected:
    // `kind` names the template, and the overrides are merged into its canvas. Doubled braces come
    // out single in the text.
    void Load(const std::string& kind, const std::string& canvasOverrides = "")
    {
        Stage::Load(fmt::format(R"(
Camera:
  position: [0, 0, -10]
  Camera: {{orthographicSize: 4.5}}
  Physics3DRaycaster:
  SetCameraRefWhenEnabled: {{_camRef: data/main_camera}}
Events: {{template: templates/ui/event_system}}
Studio: {{SpriteRenderer: {{sprite: pictures/outro/studio}}}}
Easel: {{template: templates/easel/{}, position: [2.1, 0.5], children: {{Canvas: {{{}}}}}}}
)",
                                kind, canvasOverrides));
        stage.Step(2);
    }

    /// One stroke from `middle`, to and fro over what lies within `reach` of it. With `isMeddled`, a second finger
    /// taps the middle after the first row, which must neither end the stroke nor start one.
    static void Scrub(Hand& hand, Vec3 middle, Vec2 reach, float step, bool isMeddled = false)
    {
        // Moves before pressing, so the stroke starts on the canvas and not wherever the hand was
        // last.
        hand.MoveTo(ScreenPointOf(middle));
        hand.Press();
        // Rows run from top to bottom, and the way back to the left is part of the stroke. The
        // last step may fall short of the reach: with 1.8 and 0.43 the columns run from -1.8 to
        // 1.64.
        for (float y = reach.y; y >= -reach.y; y -= step) {
            for (float x = -reach.x; x <= reach.x; x += step)
                hand.MoveTo(ScreenPointOf(middle + Vec3(x, y, 0)));
            // The exchange clears the flag, so the tap comes after the first row alone.
            if (std::exchange(isMeddled, false))
                TapWithSecondFinger(hand.GetStage(), middle);
        }
        hand.Release();
    }

    // Finger 1 touches down while the hand's own press goes on. Reading the log here also discards
    // the lines before it.
    static void TapWithSecondFinger(Stage& stage, Vec3 place)
    {
        Feed::TouchDown(ScreenPointOf(place), 1);
        stage.Step();
        Feed::TouchUp(ScreenPointOf(place), 1);
        stage.Step();
        EXPECT_THAT(stage.Log().TakeInfos(), Not(Contains(HasSubstr("completed")))) << "no stroke ended";
    }

    static AssetRef<Texture> CanvasTexture(const char* name)
    {
        // Looked up at each call, because the canvas swaps its textures when a layer is finished.
        return Stage::Get<MeshRenderer>("Canvas").SharedMaterial()->GetTexture(name);
    }

    static Color Shown(Vec3 world)
    {
        const Vec2Int pixel = ScreenPointOf(world);
        return Stage::Capture()->GetPixel(pixel.x, pixel.y);
    }

    // Declared before the hands, which are built on it.
    Stage stage;
    MouseHand mouse{stage};
    TouchHand finger{stage};
};

TEST_F(Easel, IsPaintedToItsLastLayer)
{
    Load("layers");
    Stage::SaveShot("easel_blank");

    for (int layer = 1; layer <= 3; ++layer) {
        Hand& hand = layer == 2 ? static_cast<Hand&>(finger) : mouse;
        const AssetRef<Texture> picture = CanvasTexture("_TopLayer");
        // A stroke too small to finish the layer: the same picture must stay on top.
        Scrub(hand, kMiddle + Vec3(0.8F, -0.2F, 0), {0.6F, 0.3F}, 0.3F);
        EXPECT_EQ(CanvasTexture("_TopLayer"), picture);
        // This also covers the full stroke of the layer before, so a puzzle that ended one or two
        // layers early would fail here.
        EXPECT_THAT(stage.Log().TakeInfos(), Not(Contains("Puzzle completed")));
        Stage::SaveShot(fmt::format("easel_layer_{}", layer));

        Scrub(hand, kMiddle, {1.8F, 1.3F}, 0.43F, layer == 2);
        const std::span<const uint8_t> finished = CanvasTexture("_BottomLayer")->RawData();
        // The finished picture has moved to the bottom, byte for byte. The comparison takes its
        // length from the first range, so both textures need the same size.
        EXPECT_TRUE(std::equal(finished.begin(), finished.end(), picture->RawData().begin()));
    }
    EXPECT_THAT(stage.Log().TakeInfos(), Contains("Puzzle completed"));

    mouse.Tap(ScreenPointOf(kMiddle));
    EXPECT_THAT(stage.Log().TakeInfos(), testing::IsEmpty());
    Stage::SaveShot("easel_finished");
}

TEST_F(Easel, ALayerNeedsMoreThanItsShareOfItsOwnPixels)
{
    struct Case {
        uint8_t maskByte;
        int painted;
        uint8_t paintByte;
        bool isComplete;
    };
    // The layer owns ten pixels. Eight painted are too few and nine enough; a weak mask of 40
    // counts as well, paint of 254 does not count as painted, and a layer that owns no pixels is
    // complete from the start.
    for (const Case& given : {Case{255, 8, 255, false}, Case{255, 9, 255, true}, Case{40, 9, 255, true},
                              Case{255, 10, 254, false}, Case{0, 0, 255, true}}) {
        Stage::AddFile("data/mask.yaml", "{type: Texture, size: [4, 4], format: Alpha8, color: [0, 0, 0, 0]}");
        const AssetRef<Texture> mask = Assets::Get().Load<Texture>("data/mask");
        // Filled before the scene is loaded, so the canvas starts with the finished mask. The
        // other six bytes stay 0.
        std::fill_n(mask->EditRawData().begin(), 10, given.maskByte);
        Load("layers", "PaintingLayersGameManager: {_layers: [{solutionTexture: {size: [4, 4], format: DXT5}, "
                       "solutionMask: data/mask}]}");

        const std::span<uint8_t> paint = CanvasTexture("_BlendMask")->EditRawData();
        std::fill_n(paint.begin(), given.painted, given.paintByte);
        // Paint outside the mask must not help: were these six counted, eight painted pixels would
        // pass for fourteen.
        std::fill(paint.begin() + 10, paint.end(), 255);
        EXPECT_EQ(Stage::Get<PaintingLayersGameManager>("Canvas").CheckIfLayerCompleted(), given.isComplete)
            << given.painted << " pixels under " << int{given.maskByte};
    }
}

TEST_F(Easel, AStampUploadsOnlyItsRectangle)
{
    Load("layers");
    Stage::Object("Invitation").SetActive(false);
    const Vec3 stamped = kMiddle + Vec3(-1, -1, 0);
    const Vec3 elsewhere = kMiddle + Vec3(1, -1, 0);
    // Both colours are read before the mask is changed, as the comparison needs the untouched
    // canvas.
    const Color stampedBefore = Shown(stamped);
    const Color elsewhereBefore = Shown(elsewhere);

    // Written without naming a block, so that only an upload of more than the stamp would show it.
    const std::span<uint8_t> mask = CanvasTexture("_BlendMask")->EditRawData({});
    std::fill(mask.begin(), mask.end(), 255);
    mouse.MoveTo(ScreenPointOf(stamped));
    mouse.Press();

    EXPECT_NE(Shown(stamped), stampedBefore);
    EXPECT_EQ(Shown(elsewhere), elsewhereBefore);
}

TEST_F(Easel, WithoutLayersItDoesNothing)
{
    Load("layers", "PaintingLayersGameManager: {_layers: []}");
    mouse.Tap(ScreenPointOf(kMiddle));
    // Exactly one error, so the tap must not add another.
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre("We need at least one layer for this puzzle to work!!"));
}

TEST_F(Easel, TheSketchbookComesToTheMiddleAndGoesBack)
{
    Load("layers");
    finger.Tap(ScreenPointOf(kMiddle));
    const SceneObject& book = Stage::Object("Sketchbook");
    const Vec3 restScale = book.LocalScale();
    // Measures anew at each call: the lower left end within a tenth of a pixel of the screen's
    // origin, the right end left of 320.
    const auto isWholeInTheCorner = [&book] {
        const Bounds bounds = book.GetComponent<SpriteRenderer>()->WorldBounds();
        const Vec2 corner = ScreenPointOf(bounds.Min());
        return glm::length(corner) < 0.1F && ScreenPointOf(bounds.Max()).x < 320;
    };
    EXPECT_TRUE(isWholeInTheCorner());
    Stage::SaveShot("easel_sketchbook_waiting");

    finger.Tap({30, 30});
    stage.StepFor(1);
    // The middle of the screen, where the camera looks, not that of the easel.
    EXPECT_LT(glm::length(Vec2(book.Position())), 0.01F);
    Stage::SaveShot("easel_sketchbook");

    finger.Tap(ScreenPointOf(kMiddle));
    stage.StepFor(1);
    EXPECT_TRUE(isWholeInTheCorner());
    EXPECT_EQ(book.LocalScale(), restScale);
}

TEST_F(Easel, AnUnfinishedCutoutStartsAnewAndAFinishedOneStays)
{
    Load("cutouts");
    const SceneObject& canvas = Stage::Object("Canvas");
    const Vec3 place = kMiddle + Vec3(-1, -0.3F, 0);

    mouse.Tap(ScreenPointOf(kMiddle + Vec3(1, 1, 0)));
    mouse.Tap(ScreenPointOf(place));
    // One child after two presses: the second press replaced the cut-out that the first had left
    // unpainted.
    ASSERT_EQ(canvas.Children().size(), 1);
    const Bounds bounds = canvas.GetComponentsInChildren<MeshRenderer>().back()->WorldBounds();
    EXPECT_LT(glm::distance(Vec2(bounds.center), Vec2(place)), 0.01F);
    EXPECT_NEAR(bounds.Size().y, 1.4F, 0.001F);

    Scrub(mouse, place, {0.6F, 0.6F}, 0.2F);
    // The cut-out before was painted in full, so this press adds a second instead of moving it.
    mouse.Tap(ScreenPointOf(kMiddle + Vec3(1, 0, 0)));
    EXPECT_EQ(canvas.Children().size(), 2);
    EXPECT_THAT(stage.Log().TakeInfos(), Contains(HasSubstr("Layer 1 is")));
    Stage::SaveShot("easel_cutouts");
}

TEST_F(Easel, CutoutsStayOnTheCanvasAndTheLastOneEndsTheGame)
{
    Load("cutouts");
    const SceneObject& canvas = Stage::Object("Canvas");
    const Bounds frame = Stage::Get<MeshRenderer>("Canvas").WorldBounds();
    constexpr float kEdge = 0.001F;

    for (const Vec3 corner : {Vec3(1.95F, 1.45F, 0), Vec3(-1.95F, -1.45F, 0), Vec3(1.95F, -1.45F, 0)}) {
        mouse.MoveTo(ScreenPointOf(kMiddle + corner));
        mouse.Press();
        const Bounds cutout = canvas.Children().back()->GetComponent<MeshRenderer>()->WorldBounds();
        // Taking the larger of both minima changes nothing if the cut-out lies inside the frame,
        // so equality means that it does not stick out at the left or below. The next check does
        // the same for the right and the top.
        EXPECT_THAT(Vec2(cutout.Min()), IsNear(Vec2(glm::max(cutout.Min(), frame.Min())), kEdge))
            << corner.x << ", " << corner.y;
        EXPECT_THAT(Vec2(cutout.Max()), IsNear(Vec2(glm::min(cutout.Max(), frame.Max())), kEdge))
            << corner.x << ", " << corner.y;
        // The button is still down from the press that placed the cut-out, so these moves paint
        // it, and the release ends the stroke.
        for (float y = cutout.Min().y; y <= cutout.Max().y; y += 0.15F)
            for (float x = cutout.Min().x; x <= cutout.Max().x; x += 0.15F)
                mouse.MoveTo(ScreenPointOf(Vec3(x, y, 0)));
        mouse.Release();
    }
    EXPECT_THAT(stage.Log().TakeInfos(), Contains("Puzzle completed"));
    Stage::SaveShot("easel_cutouts_finished");

    mouse.Tap(ScreenPointOf(kMiddle));
    EXPECT_EQ(canvas.Children().size(), 3) << "the three cut-outs stay, and no press brings a fourth";
    EXPECT_THAT(stage.Log().TakeInfos(), testing::IsEmpty());
}

using EaselInALevel = SmallLevel;

TEST_F(EaselInALevel, TheAvatarStandsStillUntilTheStrokeEndsEvenOffTheCanvas)
{
    Begin("Easel: {template: templates/easel/layers, position: [2.1, 0.5]}");
    MouseHand mouse(stage);
    TouchHand finger(stage);

    for (Hand* hand : std::initializer_list<Hand*>{&mouse, &finger}) {
        // Taken anew for each hand, since the avatar has walked by the time the second one begins.
        const Vec3 standing = AvatarPosition();
        hand->MoveTo(ScreenPointOf(kMiddle));
        hand->Press();
        hand->Step(10);
        // Leaves the canvas with the press held. The stroke still owns it, so the avatar must not
        // set off.
        hand->MoveTo(ScreenPointOf(Vec3(6, -3, 0)));
        hand->Step(10);
        hand->Release();
        EXPECT_EQ(AvatarPosition(), standing);

        // Pressed at the very point where the stroke ended. Now the press begins off the canvas,
        // and the avatar walks towards it.
        hand->Press();
        hand->Step(20);
        hand->Release();
        hand->Step(20);
        EXPECT_GT(AvatarPosition().x, standing.x + 0.5F);
    }
}

} // namespace
} // namespace test
