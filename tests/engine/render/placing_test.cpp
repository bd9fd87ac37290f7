/*
 * Checks that positions and pictures land on the pixels they should. The camera test compares the
 * conversions with each other and with the View used for drawing, and the next one reads where
 * nested sprites end up. The rest compare frames with the pixels of the source picture, or the
 * window with a capture of the same scene. Where the window is read, a step has to come first,
 * because that is what draws the frame.
 */
#include "engine/base/jobs.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/window/screen.h"
#include "tests/support/stage.h"

#include <numeric>

namespace test {
namespace {

TEST(CameraTest, ConvertsBetweenWorldAndScreenAsItDraws)
{
    Stage stage;
    // Both lenses get a turned camera and a viewport that is only part of the screen, so that a
    // conversion which ignored either would be off.
    for (const std::string lens : {"orthographicSize: 3", "orthographic: false, fieldOfView: 40"}) {
        stage.Load("Camera: {position: [1, 2, -10], rotation: [10, 20, 30], Camera: {rect: [0.25, 0, 0.5, 1], " + lens +
                   "}}");
        const Camera& camera = *Camera::Main();
        // z must be 0 here: the ray further down is cut with the plane through the origin, and
        // only a point on that plane comes back unchanged.
        const Vec3 world(4, 1, 0);
        const Vec3 screen = camera.WorldToScreenPoint(world);
        EXPECT_THAT(View(camera, camera.PixelRect()).ToPixels(world), IsNear(Vec2(screen), 0.01F));
        EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(world));
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_THAT(ray.PointAt(*ray.DistanceToPlane({}, kForward)), IsNear(world));
    }
    stage.Load("Camera: {position: [0, 0, -10], Camera: {orthographicSize: 4.5}}");
    // The view is 9 units high and, at 16:9, 16 wide, so this point is its bottom right corner.
    // The third number is the distance in front of the camera, from z -10 to 0.
    EXPECT_THAT(Camera::Main()->WorldToScreenPoint({8, -4.5F, 0}), IsNear(Vec3(1280, 0, 10)));
}

TEST(SpriteRendererTest, PartsInPlaceNestWithinTheirOwnSheet)
{
    Stage stage;
    stage.AddFile("man/arm.sprite", "{size: [9, 9], place: [1, 2], order: 3}");
    stage.AddFile("man/hand.sprite", "{size: [9, 9], place: [1.5, 1], order: 4}");
    stage.AddFile("props/cup.sprite", "{size: [9, 9], place: [0.25, 0], order: 5}");
    stage.Load(R"(
        Arm:
          SpriteRenderer: {sprite: man/arm, inPlace: true}
          children:
            Hand: {SpriteRenderer: {sprite: man/hand, inPlace: true, sortingOrder: 0}}
            Cup: {SpriteRenderer: {sprite: props/cup, inPlace: true}})");
    // Hand comes from the same folder as Arm, so its place counts from the same origin and not
    // from Arm's position. Cup comes from another folder and is placed relative to its parent: 1 +
    // 0.25 and 2 + 0.
    EXPECT_THAT(stage.Object("Hand").Position(), IsNear(Vec3(1.5F, 1, 0)));
    EXPECT_THAT(stage.Object("Cup").Position(), IsNear(Vec3(1.25F, 2, 0)));
    EXPECT_EQ(stage.Get<SpriteRenderer>("Arm").SortingOrder(), 3);
    // Arm takes its order from the sprite file, but an order written in the scene wins, even if it
    // is 0.
    EXPECT_EQ(stage.Get<SpriteRenderer>("Hand").SortingOrder(), 0);
}

TEST(SpriteRendererTest, ShowsABakedPictureAsItWasPainted)
{
    Stage stage;
    stage.Load(R"(
        Camera: {position: [0, 0, -10], Camera: {orthographicSize: 4.5}}
        Painting: {SpriteRenderer: {sprite: pictures/intro/bar}})");
    const AssetRef<Texture> shot = stage.Capture();

    const Sprite& picture = *stage.Get<SpriteRenderer>("Painting").GetSprite();
    // The loop relies on exactly two picture pixels per screen pixel each way, so the test stops
    // here if that does not hold.
    ASSERT_EQ(picture.Size(), shot->Size() * 2);
    for (const Vec2Int at : {Vec2Int(100, 80), Vec2Int(640, 360), Vec2Int(1100, 650)}) {
        Color mean = kClear;
        // Averages the 2 x 2 block under one screen pixel: i % 2 steps across, i / 2 down the
        // rows. For (100, 80) that is columns 200 and 201 of rows 160 and 161.
        for (int i = 0; i < 4; ++i)
            mean = mean + picture.GetPixel(at.x * 2 + i % 2, at.y * 2 + i / 2) * 0.25F;
        EXPECT_THAT(shot->GetPixel(at.x, at.y), IsNear(mean, 0.02F));
    }
}

// A software rasteriser draws the window with other code than it does a texture, and that code has faults of its own.
TEST(SpriteRendererTest, TheWindowShowsWhatACaptureDoes)
{
    Stage stage([](RuntimeOptions& options) {
        OnOffScreenDisplay(options);
        options.screenSize = {640, 360};
    });
    // The sprites cover tiling, tints with alpha, flipping, brightening above 1, rotation, another
    // shader and an alpha-only texture. The camera sits slightly off the origin.
    stage.Load(R"(
        Camera: {position: [0.013, 0.004, -10], Camera: {}}
        Wall: {SpriteRenderer: {sprite: pictures/gallery/wall, drawMode: Tiled, size: 40}}
        Painting: {SpriteRenderer: {sprite: pictures/intro/bar}}
        Faint: {position: [-4, 2], scale: 0.4, SpriteRenderer: {sprite: pictures/intro/bar, color: '#ff804080', flipX: true}}
        Bright: {position: [4, 2], scale: 0.4, SpriteRenderer: {sprite: pictures/intro/bar, color: [1.5, 1.5, 1.5]}}
        Turned: {position: [-4, -2], scale: 0.3, rotation: [0, 0, 20], SpriteRenderer: {sprite: pictures/intro/bar}}
        Unlit: {position: [4, -2], scale: 0.3, SpriteRenderer: {sprite: pictures/intro/bar, material: {shader: shaders/unlit/transparent}}}
        Plain: {SpriteRenderer: {sprite: {pixelsPerUnit: 0.3}, color: '#0000ff80'}}
        Stencilled: {position: [0, 3], SpriteRenderer: {sprite: {pixelsPerUnit: 0.3, format: Alpha8, color: '#ffffff80'}}})");
    for (const float zoom : {5.2F, 3.1F}) {
        Camera::Main()->SetOrthographicSize(zoom);
        stage.Step();
        Texture window(Screen::Size());
        // Reads the window before Capture draws the scene once more.
        Graphics::ReadPixels({{0, 0}, window.Size()}, window);

        const AssetRef<Texture> shot = stage.Capture();
        const auto differs = [](int a, int b) { return std::abs(a - b) > 12 ? 1 : 0; };
        const auto bytes = window.RawData();
        // Used as a counter: each pair of bytes adds 1 if it differs by more than 12, and fewer
        // than 500 may do so. Only the first range has an end, so the capture must hold at least
        // as many bytes as the window.
        EXPECT_LT(std::inner_product(bytes.begin(), bytes.end(), shot->RawData().begin(), 0, std::plus(), differs),
                  500);
    }
}

TEST(SpriteRendererTest, AHalvedPictureStandsInUntilItsFullSizeIsDecoded)
{
    Stage stage([](RuntimeOptions& options) {
        OnOffScreenDisplay(options);
        options.screenSize = {320, 180};
        options.isRepeatable = false;
    });
    // The middle of the painting, pixel for pixel.
    stage.Load(R"(
        Camera: {position: [0, 0, -10], Camera: {orthographicSize: 0.5625}}
        Painting: {SpriteRenderer: {sprite: pictures/intro/bar}})");
    const Sprite& painting = *stage.Get<SpriteRenderer>("Painting").GetSprite();
    // Steps one frame and returns the mean error in red along a diagonal of the window. The window
    // shows the middle of the painting, so its corner lies at half the difference in size. Using y
    // for both coordinates works because the window is wider than high.
    const auto errorOfNextFrame = [&] {
        stage.Step();
        Texture window(Screen::Size());
        Graphics::ReadPixels({{0, 0}, window.Size()}, window);
        const Vec2Int corner = (painting.Size() - window.Size()) / 2;
        float sum = 0;
        for (int y = 0; y < window.Height(); ++y)
            sum += std::abs(window.GetPixel(y, y).r - painting.GetPixel(corner.x + y, corner.y + y).r);
        return sum / static_cast<float>(window.Height());
    };

    // The first frame may show the halved picture, which is close but not exact. Once the jobs are
    // done, the next frame has to match almost perfectly.
    EXPECT_LT(errorOfNextFrame(), 0.03);
    Jobs::Get().WaitUntilIdle();
    EXPECT_LT(errorOfNextFrame(), 0.001);

    // Out of sight for long, the full size is dropped, and must come back.
    stage.Object("Painting").SetActive(false);
    stage.Step(310);
    stage.Object("Painting").SetActive(true);
    // The lower bound matters as much as the upper: an exact match here would mean that the full
    // size had never been dropped.
    EXPECT_THAT(errorOfNextFrame(), AllOf(Gt(0.001), Lt(0.03)));
    Jobs::Get().WaitUntilIdle();
    EXPECT_LT(errorOfNextFrame(), 0.001);
}

} // namespace
} // namespace test
