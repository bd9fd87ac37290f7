/*
 * Checks the painting of pictures and the baking of sheets into files. The brush tests paint
 * shapes in memory and compare pixels, while the `Baker` tests write sheets into a temporary
 * folder, bake them and read back the results. Expected numbers follow from a view box of 400 by
 * 200 units, which the helper gives to the sheets it builds.
 */
#include "tests/support/folders.h"
#include "tools/paint/bake.h"
#include "tools/paint/files.h"
#include "tools/paint/painter.h"
#include "tools/paint/rasteriser.h"
#include "tools/paint/underpainting.h"

#include <gtest/gtest.h>

namespace paint {
namespace {

namespace fs = std::filesystem;

std::string Svg(const std::string& attributes, const std::string& shapes)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200" )" + attributes + ">" + shapes + "</svg>";
}

Image Paint(const std::string& shapes, std::string_view brush)
{
    // Two pixels for each unit: the point (40, 60) of the shapes is the pixel (80, 120).
    return Repaint(Rasterise(Svg("", shapes), {800, 400}), {0, 0}, FindBrush(brush));
}

TEST(Brush, ALocalChangeStaysLocalAndASmallThingSurvives)
{
    const std::string shore =
        R"(<rect width="400" height="200" fill="#8ac"/><path d="M0 90L400 140V200H0" fill="#da6"/>)";
    const Image plain = Paint(shore, "scene");
    const Image changed = Paint(shore + R"(<circle cx="40" cy="60" r="4" fill="#f00"/>)", "scene");

    // The middle of the dot, which is just 8 pixels in radius, must still look red after painting.
    EXPECT_LT(glm::distance(changed.At(80, 120), glm::vec4(1, 0, 0, 1)), 0.25f);
    int farChanges = 0;
    // The dot ends at pixel 88. Beyond pixel 300 the comparison is exact, so a brush whose strokes
    // shifted with a distant change would fail.
    plain.ForEach([&](int x, int y) { farChanges += x > 300 && plain.At(x, y) != changed.At(x, y); });
    EXPECT_EQ(farChanges, 0);
}

TEST(Brush, ACutOutKeepsItsSilhouetteAndHasNoFringe)
{
    const Image disc = Paint(R"(<circle cx="200" cy="100" r="50" fill="#c84"/>)", "figure");
    // The short form #c84 stands for the bytes cc, 88 and 44.
    const glm::vec3 colour = glm::vec3(0xcc, 0x88, 0x44) / kByteMax;
    int wrongAlphas = 0;
    int wrongColours = 0;
    disc.ForEach([&](int x, int y) {
        // The distance from the edge, negative inside: the radius of 50 units is 100 pixels.
        // Within 5 pixels of the edge the alpha may take any value; beyond that it must be 1
        // inside and 0 outside.
        const float outside = glm::distance(PixelCentre(x, y), {400, 200}) - 100;
        wrongAlphas += std::abs(outside) > 5 && std::abs(disc.At(x, y).a - float(outside < 0)) > 0.001f;
        // Colour counts in transparent pixels too. One left black would be about 1.0 away from the
        // disc's colour and fail, as it would darken the edge when the picture is scaled.
        wrongColours += glm::distance(glm::vec3(disc.At(x, y)), colour) > 0.35f;
    });
    EXPECT_EQ(wrongAlphas, 0);
    EXPECT_EQ(wrongColours, 0);
}

class Baker : public testing::Test {
protected:
    void BakeSheet(const std::string& svg) const
    {
        WriteFile(_folder / "pictures/level/sheet.svg", svg);
        Bake(_folder / "pictures/level/sheet.svg", _folder / "out/sheet");
    }
    std::string Output(const std::string& name) const { return ReadFile(_folder / "out" / name); }
    bool HasOutput(const std::string& name) const { return fs::exists(_folder / "out" / name); }

    test::TemporaryFolder _temporary;
    // Must be declared after `_temporary`, since members are initialised in that order.
    const fs::path _folder = _temporary.Path();
};

TEST_F(Baker, PlacesPartsThatUseShapesFromElsewhere)
{
    WriteFile(_folder / "pictures/symbols/props.svg",
              Svg("", R"(<defs><rect id="crate" width="40" height="20"/></defs>)"));
    // The twin reuses an element from inside another part, and the tile one from the base picture,
    // so references must work across parts as well as across files.
    BakeSheet(Svg(R"(data-density="2" data-origin="100 150" data-symbols="props")", R"(
        <rect id="sky" width="100%" height="100%" fill="#8ac"/>
        <g data-part="crate"><use id="placed" href="#crate" x="200" y="40"/></g>
        <g data-part="twin" data-pivot="188 64" data-order="640"><use href="#placed"/></g>
        <g data-part="tile" data-box="300 100 50 40" data-border="1 2 3 4" data-density="1"><use href="#sky"/></g>)"));

    // The base turns about the origin: 100 / 400 from the left, and 1 - 150 / 200 from the bottom.
    EXPECT_EQ(Output("sheet.sprite"), "size: [800, 400]\npixelsPerUnit: 200\npivot: [0.25, 0.25]\n"
                                      "border: [0, 0, 0, 0]\nplace: [0, 0]\norder: 0\nopaque: true\n");
    // The crate covers 40 by 20 units, so 80 by 40 pixels, with 4 more on each side. Its middle is
    // (220, 50), which lies 120 units right of the origin and 100 above it.
    EXPECT_EQ(Output("sheet/crate.sprite"), "size: [88, 48]\npixelsPerUnit: 200\npivot: [0.5, 0.5]\n"
                                            "border: [0, 0, 0, 0]\nplace: [1.2, 1]\norder: 1\nopaque: false\n");
    // With its margin the box starts at (198, 38) and measures 44 by 24 units. The given pivot
    // lies outside it: (188 - 198) / 44 across, and 1 - (64 - 38) / 24 up.
    EXPECT_EQ(Output("sheet/twin.sprite"), "size: [88, 48]\npixelsPerUnit: 200\npivot: [-0.227273, -0.0833333]\n"
                                           "border: [0, 0, 0, 0]\nplace: [0.88, 0.86]\norder: 640\nopaque: false\n");
    // A given box gets no margin. The order is the part's position in the sheet, unaffected by the
    // twin's 640.
    EXPECT_EQ(Output("sheet/tile.sprite"), "size: [50, 40]\npixelsPerUnit: 100\npivot: [0.5, 0.5]\n"
                                           "border: [1, 2, 3, 4]\nplace: [2.25, 0.3]\norder: 3\nopaque: true\n");
    // A change to the borrowed shapes must lead to a new bake.
    EXPECT_NE(Output("sheet.d").find("pictures/symbols/props.svg"), std::string::npos);
}

TEST_F(Baker, CopiesAnotherSheetWithItsPartsInOrderAndWithoutItsAlternates)
{
    // The front part comes first in the file but has the higher order, so sorting is needed to put
    // red over green. The alternate would cover the whole picture in black if it were copied.
    WriteFile(_folder / "pictures/level/original.svg", Svg("", R"(
        <rect width="400" height="200" fill="#00f"/>
        <rect data-part="front" data-order="9" width="100" height="200" fill="#f00"/>
        <rect data-part="back" data-order="5" width="200" height="200" fill="#0f0"/>
        <rect data-part="later" data-alternate="true" width="400" height="200"/>)"));
    BakeSheet(
        Svg("", R"(<g data-part="small" data-copy="level/original" data-box="0 0 300 100" data-density="0.1"/>)"));
    EXPECT_NE(Output("sheet.d").find("level/original.svg"), std::string::npos);

    const Sheet sheet = LoadSheet(_folder / "pictures/level/sheet.svg");
    // Taken before brush and compression, so the colours can be compared closely.
    const Image small = RenderLayer(sheet, sheet.layers.back()).value().image;
    ASSERT_EQ(small.Width(), 30);
    // A pixel is 10 units wide here: these three fall near 55, 155 and 255 units, where the front,
    // the back and the base show.
    EXPECT_LT(glm::distance(small.At(5, 5), glm::vec4(1, 0, 0, 1)), 0.01f);
    EXPECT_LT(glm::distance(small.At(15, 5), glm::vec4(0, 1, 0, 1)), 0.01f);
    EXPECT_LT(glm::distance(small.At(25, 5), glm::vec4(0, 0, 1, 1)), 0.01f);
}

TEST_F(Baker, RepeatsItselfAndRemovesWhatIsNoLongerDrawn)
{
    const std::string kept = R"(<g data-part="kept"><circle cx="50" cy="50" r="30" fill="#c84"/></g>)";
    // The loose circle belongs to no part, so it makes a base picture, which the second bake
    // lacks.
    BakeSheet(Svg("", kept + R"(<g data-part="gone"><circle r="30"/></g><circle r="9"/>)"));
    const std::string first = Output("sheet/kept.webp");
    BakeSheet(Svg("", kept));

    // The same part must give the same bytes, even though the rest of the sheet has changed.
    EXPECT_EQ(Output("sheet/kept.webp"), first);
    EXPECT_TRUE(HasOutput("sheet.stamp"));
    for (const char* stale : {"sheet.webp", "sheet.sprite", "sheet/gone.webp", "sheet/gone.sprite"})
        EXPECT_FALSE(HasOutput(stale)) << stale;
}

TEST_F(Baker, ReportsABadSheetByNameAndLeavesNoStamp)
{
    // Each sheet comes with a piece of the message it must cause. The density of 1000 would ask
    // for 400000 by 200000 pixels.
    const std::pair<std::string, std::string> kCases[] = {
        {Svg("", "\n<g>"), "line 2"},
        {"<svg/>", "viewBox"},
        {Svg(R"(data-brush="roller")", ""), "roller"},
        {Svg(R"(data-origin="1 2 3")", ""), "data-origin"},
        {Svg(R"(data-density="1000")", ""), "pixels"},
        {Svg(R"(data-symbols="absent")", ""), "absent.svg"},
        {Svg("", R"(<g data-part="../up"/>)"), "no name"},
        {Svg("", R"(<g data-part="a"/><g data-part="a"/>)"), "two parts"},
        {Svg("", R"(<g><g data-part="deep"/></g>)"), "child of the root"},
        {Svg("", R"(<g data-part="blank"/>)"), "draws nothing"},
    };
    for (const auto& [svg, complaint] : kCases) {
        try {
            BakeSheet(svg);
            ADD_FAILURE() << "accepted " << svg;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("sheet.svg: "), std::string::npos) << message;
            EXPECT_NE(message.find(complaint), std::string::npos) << message;
        }
        // The blank part fails as late as the drawing of layers, but the stamp is written after
        // those.
        EXPECT_FALSE(HasOutput("sheet.stamp"));
    }
}

} // namespace
} // namespace paint
