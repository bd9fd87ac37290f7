#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/window/screen.h"
#include "tests/support/stage.h"

namespace test {
namespace {

TEST(CameraTest, ConvertsBetweenWorldAndScreenAsItDraws)
{
    Stage stage;
    for (const std::string lens : {"orthographicSize: 3", "orthographic: false, fieldOfView: 40"}) {
        stage.Load("Camera: {position: [1, 2, -10], rotation: [10, 20, 30], Camera: {rect: [0.25, 0, 0.5, 1], " + lens +
                   "}}");
        const Camera& camera = *Camera::Main();
        const Vec3 world(4, 1, 0);
        const Vec3 screen = camera.WorldToScreenPoint(world);
        EXPECT_THAT(View(camera, camera.PixelRect()).ToPixels(world), IsNear(Vec2(screen), 0.01F));
        EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(world));
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_THAT(ray.PointAt(*ray.DistanceToPlane({}, kForward)), IsNear(world));
    }
    stage.Load("Camera: {position: [0, 0, -10], Camera: {orthographicSize: 4.5}}");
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
    EXPECT_THAT(stage.Object("Hand").Position(), IsNear(Vec3(1.5F, 1, 0)));
    EXPECT_THAT(stage.Object("Cup").Position(), IsNear(Vec3(1.25F, 2, 0)));
    EXPECT_EQ(stage.Get<SpriteRenderer>("Arm").SortingOrder(), 3);
    EXPECT_EQ(stage.Get<SpriteRenderer>("Hand").SortingOrder(), 0);
}

TEST(SpriteRendererTest, TheWindowShowsABakedPictureAsItWasPainted)
{
    Stage stage([](RuntimeOptions& options) {
        OnOffScreenDisplay(options);
        options.screenSize = {1280, 720};
    });
    stage.Load(R"(
        Camera: {position: [0, 0, -10], Camera: {orthographicSize: 4.5}}
        Painting: {SpriteRenderer: {sprite: pictures/intro/bar}})");
    stage.Step();
    Texture window(Screen::Size());
    Graphics::ReadPixels({{0, 0}, window.Size()}, window);

    const Sprite& picture = *stage.Get<SpriteRenderer>("Painting").GetSprite();
    ASSERT_EQ(picture.Size(), window.Size() * 2);
    for (const Vec2Int at : {Vec2Int(100, 80), Vec2Int(640, 360), Vec2Int(1100, 650)}) {
        Color mean = kClear;
        for (int i = 0; i < 4; ++i)
            mean = mean + picture.GetPixel(at.x * 2 + i % 2, at.y * 2 + i / 2) * 0.25F;
        EXPECT_THAT(window.GetPixel(at.x, at.y), IsNear(mean, 0.02F));
    }
}

} // namespace
} // namespace test
