/*
 * Checks a wall of framed paintings at three levels: the whole area filled from a seed, the packer
 * that places bare rectangles, and the mesh of a single frame. The wall test hangs the paintings
 * again and again and compares the rectangles, which repeat until the seed is renewed. The packer
 * and mesh tests use small numbers that can be worked out by hand.
 */
#include "engine/render/camera.h"
#include "game/world/frames/decorative_painting_area.h"
#include "game/world/frames/painting_frame.h"
#include "game/world/frames/rectangle_packer.h"
#include "tests/support/polygons.h"
#include "tests/support/stage.h"

namespace test {
namespace {

constexpr const char* kWall = R"(
    Camera: {position: [0, 0, -10], Camera: {orthographicSize: 4.5, backgroundColor: '#5a3a30'}}
    Wall:
      position: [-7.5, -4, 1]
      DecorativePaintingArea:
        _width: 15
        _height: 8
        _minMaxWidth: [3, 6]
        _spacing: 0.2
        _frameThickness: 0.25
        _frameDepth: 0.1
        _frameProfiles: [[[0, 0], [0.3, -0.4], [0.5, -0.3], [0.8, -1], [1, 0]]]
        _frameMaterial: {shader: shaders/lit, properties: {_Color: '#a8803a'}}
        _canvasShader: shaders/sprite
        _paintings: [pictures/intro/bar, pictures/intro/dunes, pictures/intro/cabin, {size: [1, 400]}, pictures/intro/grave])";

// Fills the wall anew and returns the outline of each frame. Of the five paintings the one sized 1
// by 400 is far too tall for a wall 8 high, so each call must log exactly one error, which is
// taken here so that it doesn't reach a later check.
std::vector<Rect> HangFrames(Stage& stage)
{
    stage.Get<DecorativePaintingArea>("Wall").CalculateFramesAndOrderThemDebug();
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(EndsWith("even after scale")));
    std::vector<Rect> frames;
    for (const Ref<Renderer>& frame : stage.Object("Wall").GetComponentsInChildren<Renderer>()) {
        frames.push_back(Rect::FromCorners(frame->WorldBounds().Min(), frame->WorldBounds().Max()));
        // Material slot 1 is the canvas, the part that shows the picture.
        EXPECT_THAT(frame->SharedMaterials().at(1)->MainTexture()->Name(), StartsWith("pictures/"));
    }
    return frames;
}

TEST(FrameWallTest, OneSeedGivesOneWallOfThePaintingsThatFit)
{
    // The later clock serves the last check, which needs a seed from the clock that no longer fits
    // in 32 bits.
    Stage stage([](RuntimeOptions& options) { options.startDate += std::chrono::years(5); });
    stage.Load(kWall);
    const std::vector<Rect> frames = HangFrames(stage);
    ASSERT_THAT(frames, SizeIs(4));
    EXPECT_THAT(frames.front().Min(), IsNear(Vec2(-7.5F, -4)));
    // Each frame is compared with those before it, so every pair is tested once.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_FALSE(RectanglePacker::CheckOverlap(frames[i], std::span(frames).first(i)));
    stage.SaveShot("frame_wall");

    // The passing of time alone must not alter the wall; it takes a new seed to do that.
    stage.StepFor(1);
    EXPECT_EQ(HangFrames(stage), frames);
    stage.Get<DecorativePaintingArea>("Wall").RefreshGameSeed();
    EXPECT_NE(HangFrames(stage), frames) << "the clock seed must not stick once it outgrows 32 bits";
}

TEST(FrameWallTest, ThePackerFillsRowsShrinksAndNeverHangs)
{
    LogCapture log;
    const Rect area{1, 1, 4, 3};
    const std::array rects{Rect{9, 9, 2, 2}, Rect{0, 0, 2, 2}, Rect{0, 0, 8, 2}};
    // The places given in the input don't matter. The two squares fill the bottom row from (1, 1),
    // which leaves a strip 4 wide and 1 high, so the 8 by 2 rectangle is halved to 4 by 1. With
    // the flag off nothing is shrunk, and that rectangle is reported instead.
    EXPECT_THAT(RectanglePacker::PackRectangles(area, rects, 0.5F, true, 0.25F),
                ElementsAre(Rect{1, 1, 2, 2}, Rect{3, 1, 2, 2}, Rect{1, 3, 4, 1}));
    EXPECT_THAT(RectanglePacker::PackRectangles(area, rects, 0.5F, true, 0), SizeIs(3));

    EXPECT_THAT(RectanglePacker::PackRectangles(area, rects, 0.5F, false, 0.25F), SizeIs(2));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(StartsWith("Couldn't find room"), Not(HasSubstr("scale")))));
    // Steps this tiny could keep a search going practically for ever. The call has to give up,
    // with one rectangle placed and an error for each of the other two.
    EXPECT_THAT(RectanglePacker::PackRectangles(area, rects, 1e-12F, true, 1e-12F), SizeIs(1));
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

TEST(FrameWallTest, AFrameIsAMitredMouldingRoundItsCanvas)
{
    Stage stage;
    const Curve profile{{{0, 0}, {1, -1}}};
    for (const int samples : {1, 5}) {
        auto& frame = PaintingFrameFactory::CreatePaintingFrame({0, 0, 6, 4}, 0.5F, profile, 1, samples,
                                                                MakeAsset<Texture>(Vec2Int(4, 1)));
        const Mesh& mesh = *frame.GetComponent<MeshFilter>()->SharedMesh();
        // Four corners for each of the samples - 1 strips on four sides, plus four for the canvas:
        // 16 * (samples - 1) + 4. A single sample makes no strip and leaves the 4 canvas corners.
        EXPECT_THAT(mesh.Vertices(), SizeIs(16 * samples - 12));
        // A moulding 1 wide round a 6 by 4 frame leaves an opening of 4 by 2, so it covers 24 - 8
        // = 16. The mitred corners must neither overlap nor leave gaps.
        EXPECT_EQ(CoveredArea(mesh.Vertices(), mesh.Triangles(0)), samples > 1 ? 24 - 8 : 0);
        EXPECT_EQ(mesh.GetBounds().Min().z, samples > 1 ? -0.5F : 0);
        frame.RefreshAspectRatio();
        // The texture is four times as wide as it is high, so the canvas shrinks from the 4 by 2
        // opening to 4 by 1.
        EXPECT_EQ(CoveredArea(mesh.Vertices(), mesh.Triangles(1)), 4);
    }
}

} // namespace
} // namespace test
