/*
 * Checks drawing and filling on tiny textures by comparing them with rows of characters. Rows
 * turns a texture into such text and Filled supplies plain ones to draw on or to read from. The
 * drawing tests need no stage, since their calls finish at once; fills that pause get one, whose
 * frames carry them on. A texture's version tells how many times its pixels were applied.
 */
#include "minigames/drawing/bitmap_drawing.h"

#include "minigames/drawing/bitmap_fills.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using namespace Ambergill::BitmapDrawing::BitmapDrawingExtensions;

constexpr Vec2Int kSize{5, 5};

/// The rows from the top, with `#` for red, `o` for any other colour and `.` for none.
std::string Rows(const Texture& texture)
{
    std::string rows;
    // Texel row 0 is the bottom one, so the rows are read downwards from the highest.
    for (int y = texture.Height() - 1; y >= 0; --y) {
        // Red must match exactly: a darker red shows as `o`. A colour without alpha counts as
        // none.
        for (int x = 0; x < texture.Width(); ++x)
            rows += texture.GetPixel(x, y) == kRed ? '#' : texture.GetPixel(x, y).a > 0 ? 'o' : '.';
        rows += y > 0 ? " " : "";
    }
    return rows;
}

AssetRef<Texture> Filled(Color color)
{
    // The rectangle has to fit kSize, because one that reaches beyond the texture throws.
    AssetRef<Texture> texture = MakeAsset<Texture>(kSize);
    DrawFilledRectangle(*texture, {0, 0, 5, 5}, color);
    return texture;
}

TEST(BitmapDrawing, ShapesCoverExactlyTheirPixels)
{
    using T = Texture&;
    // Drawing counts y from the top, so pixel (0, 0) is the first character, though texels count
    // from the bottom. A line leaves out one end: from (3, 0) to (0, 0) it covers x 0 to 2, and
    // from a point to itself nothing. The flood in the last case does not slip through a diagonal
    // line, as it spreads across sides and not corners.
    const std::vector<std::pair<std::function<void(T)>, std::string>> cases{
        {[](T t) { DrawPixel(t, 0, 0, kRed), DrawPixel(t, 5, 1, kRed), DrawPixel(t, 1, 5, kRed); },
         "#.... ..... ..... ..... ....."},
        {[](T t) {
             DrawPixel(t, 1, 6, 10, 10, kRed), DrawPixel(t, 5, 9, 10, 10, kRed), DrawPixel(t, 2, 0, 10, 10, kRed);
         },
         "..... .#... ..... ..... ....."},
        {[](T t) { DrawLine(t, 3, 0, 0, 0, kRed), DrawLine(t, 2, 2, 2, 2, kRed); }, "###.. ..... ..... ..... ....."},
        {[](T t) { DrawLine(t, Vec2(2.9F, 0), Vec2(0, 4.9F), kRed); }, "..#.. ..#.. .#... .#... ....."},
        {[](T t) { DrawCircle(t, 2, 2, 2, kRed), DrawCircle(t, 2, 2, 0, kRed); }, ".###. #...# #.#.# #...# .###."},
        {[](T t) { DrawFilledCircle(t, 2, 2, 2, kRed); }, ".##.. ####. ####. ####. .##.."},
        {[](T t) { DrawFilledCircle(t, 2, 2, 0, kRed), DrawCircle(t, 2, 2, -1, kRed); },
         "..... ..... ..... ..... ....."},
        {[](T t) {
             // The sides lie on x 1 and 1 + 3 = 4 and on rows 0 and 2. The lines' open ends meet
             // at (4, 2), which stays empty.
             DrawRectangle(t, {1, 0, 3, 2}, kRed);
         },
         ".#### .#..# .###. ..... ....."},
        {[](T t) {
             // Unlike the outline, this covers its size exactly: x 1 to 4 on rows 1 and 2.
             DrawFilledRectangle(t, {1, 1, 4, 2}, kRed);
         },
         "..... .#### .#### ..... ....."},
        {[](T t) { DrawBrush(t, 1, 2, 4, *Filled(kBlue), kRed, true, false); }, "###.. ###.. ###.. ###.. ....."},
        {[](T t) { DrawLine(t, 0, 3, 4, -1, kBlue), FloodFill(t, 0, 0, kRed); }, "###o. ##o.. #o... o.... ....."},
    };
    for (const auto& [draw, rows] : cases) {
        // A fresh texture for each case, so a call that should draw nothing would show up in the
        // rows.
        Texture texture(kSize);
        draw(texture);
        EXPECT_EQ(Rows(texture), rows);
    }
}

TEST(BitmapDrawing, ABrushLandsUpsideDownAndCanBuildUp)
{
    Texture brush({1, 2});
    brush.SetPixel(0, 0, kWhite.WithAlpha(0.4F));
    Texture mask({1, 2}, TextureFormat::Alpha8);

    // An alpha of 0.4 is 102 of 255. The stamps add up to 102, 204 and then 306, which is cut to
    // 255. The brush's lower texel lands in the mask's upper one.
    for (const int expected : {102, 204, 255}) {
        DrawBrush(mask, 0, 0, 2, brush, kWhite, false, true);
        EXPECT_EQ(mask.RawData()[0], 0);
        EXPECT_EQ(mask.RawData()[1], expected);
    }
}

TEST(BitmapDrawing, WhatStartsOutsideThrowsAndWritesNothing)
{
    const AssetRef<Texture> texture = Filled(kClear);

    EXPECT_THROW(DrawFilledRectangle(*texture, {3, 3, 3, 1}, kRed), std::out_of_range);
    EXPECT_THROW(DrawFilledRectangle(*texture, {0, -1, 2, 2}, kRed), std::out_of_range);
    EXPECT_THROW(FloodFill(*texture, 5, 0, kRed), std::out_of_range);
    // The call itself throws; the start is checked before there is any task to wait for.
    EXPECT_THROW(BucketFillBlackCircumferenceAsync(texture, Filled(kWhite), 0, -1, kRed, kClear, {}, false, false, 0),
                 std::out_of_range);
    EXPECT_EQ(Rows(*texture), Rows(*Filled(kClear)));
}

TEST(BitmapFills, AReferenceFillShadesSkipsFaintTexelsAndPauses)
{
    Stage stage;
    Stage::Load("Host: {Recorder: }");
    const AssetRef<Texture> texture = Filled(kClear);
    const AssetRef<Texture> reference = Filled(kWhite);
    DrawPixel(*reference, 0, 4, kWhite.WithAlpha(1.0F / 255));
    DrawPixel(*reference, 1, 4, {0.2F, 1, 1, 1});
    std::stop_source stop;

    // The first batch runs at once and colours four pixels; the faint one at the left is skipped
    // without counting. Red 0.2 in the reference turns full red into 0.2 * 255 = 51.
    Stage::Get<Recorder>("Host").StartRoutine(
        FillAllPixelFromRefTex(texture, reference, kRed, stop.get_token(), true, true, 4));
    EXPECT_EQ(Rows(*texture), "..... ..... ..... ..... .o###");
    EXPECT_EQ(Color32::From(texture->GetPixel(1, 0)), (Color32{51, 0, 0, 255}));

    // The request takes effect after one more batch of four, so two batches are applied in all.
    stop.request_stop();
    stage.Step(5);
    EXPECT_EQ(Rows(*texture), "..... ..... ..... ####. .o###");
    EXPECT_EQ(texture->Version(), 2);
}

TEST(BitmapFills, ABucketStaysInsideItsOutlineAndAlwaysApplies)
{
    for (const Color edge : {kClear, kBlack}) {
        for (const bool isOpen : {false, true}) {
            const AssetRef<Texture> texture = Filled(kClear);
            const AssetRef<Texture> reference = Filled(kWhite);
            if (!isOpen)
                DrawLine(*reference, 0, 2, 5, 2, kClear);

            const FillTask task =
                BucketFillBlackCircumferenceAsync(texture, reference, 1, 0, kRed, edge, {}, false, false, 0);

            EXPECT_EQ(task.GetStatus(), FillTask::Status::Completed);
            EXPECT_EQ(Rows(*texture), isOpen ? Rows(*Filled(kRed)) : "##### ##### ..... ..... .....");
            EXPECT_EQ(texture->Version(), 1);
            // The fill writes the edge colour into the reference where it has been, so a reference
            // serves for one fill.
            EXPECT_EQ(reference->GetPixel(4, 4), edge);
        }
    }
}

TEST(BitmapFills, AnAnimatedBucketGoesOnByItselfUntilCancelled)
{
    Stage stage;
    for (const bool cancel : {false, true}) {
        const AssetRef<Texture> texture = Filled(kClear);
        std::stop_source stop;
        const FillTask task = BucketFillBlackCircumferenceAsync(texture, Filled(kWhite), 0, 0, kRed, kClear,
                                                                stop.get_token(), false, true, 2);
        EXPECT_EQ(task.GetStatus(), FillTask::Status::Running);

        if (cancel)
            stop.request_stop();
        // No routine was started here; the stage's frames alone move the fill on. A cancelled one
        // keeps what it has painted.
        stage.Step(25);

        EXPECT_EQ(task.GetStatus(), cancel ? FillTask::Status::Cancelled : FillTask::Status::Completed);
        EXPECT_EQ(Rows(*texture), cancel ? "##... #.... ..... ..... ....." : Rows(*Filled(kRed)));
    }
}

} // namespace
} // namespace test
