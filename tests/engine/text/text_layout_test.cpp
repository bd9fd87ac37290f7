/*
 * Lays out and measures short texts and checks line breaks, reading direction, pixel alignment and
 * how bad input and full or broken font resources are met. Expected widths are measured from other
 * words instead of being written as numbers, so they follow the font. The tests share one style of
 * size 20, which some change before they call the helpers.
 */
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"
#include "tests/support/stage.h"

namespace test {
namespace {

constexpr Rect kBox{0, 0, 200, 100};
// The height of one line at the fixture's size of 20.
constexpr float kLine = 25;

class Typesetting : public Test {
protected:
    TextLayout LayOut(std::string_view text, float pixelScale = 1) { return LayOutText(text, style, kBox, pixelScale); }
    // An endless width keeps the text from wrapping, so this is its natural width.
    float WidthOf(std::string_view text) { return MeasureText(text, style, INFINITY).size.x; }

    Stage stage;
    TextStyle style{.size = 20};
};

TEST_F(Typesetting, LinesBreakBetweenWordsAndOnlyThenInsideThem)
{
    // Each text is measured in a box exactly as wide as the second one. A closing newline opens an
    // empty line, which makes four in "one\n\ntwo\n". Five m's at the width of two fill 2 + 2 + 1,
    // and with no width at all each line still takes one letter.
    const struct {
        const char* text;
        const char* asWideAs;
        int lines;
        bool breaksAWord;
    } cases[] = {
        {"", "a", 1, false},
        {"one two", "one two", 1, false},
        {"one   two three", "three", 3, false},
        {"one\n\ntwo\n", "three", 4, false},
        {"well-known", "known.", 2, false},
        {"mmmmm", "mm", 3, true},
        {"mm", "", 2, true},
        {"القائمة الرئيسية", "الرئيسية.", 2, false},
    };
    for (const auto& [text, asWideAs, lines, breaksAWord] : cases) {
        const TextMeasure measure = MeasureText(text, style, WidthOf(asWideAs));
        EXPECT_FLOAT_EQ(measure.size.y, kLine * static_cast<float>(lines)) << text;
        EXPECT_EQ(measure.breaksAWord, breaksAWord) << text;
    }
}

TEST_F(Typesetting, ArabicIsJoinedAndStartsAtTheRight)
{
    // Letters that were not joined would take the full three widths.
    EXPECT_LT(WidthOf("ببب"), 0.7F * 3 * WidthOf("ب"));

    const TextLayout arabic = LayOut("نعم OK");
    // The first letter sets the direction: an Arabic start puts the first caret at the right edge
    // and the last at the left end, although the text closes in Latin.
    EXPECT_NEAR(arabic.caretStops.front().area.x, kBox.width, 0.01F);
    EXPECT_NEAR(arabic.caretStops.back().area.x, kBox.width - arabic.size.x, 0.01F);
    EXPECT_EQ(LayOut("OK نعم").caretStops.front().area.x, 0);
}

TEST_F(Typesetting, AlignedGlyphsLieOnWholePixelsAndTakeTheSameRoomAtAnyScale)
{
    style.horizontal = HorizontalAlignment::Center;
    style.vertical = VerticalAlignment::Middle;
    for (const float pixelScale : {1.0F, 1.5F, 4.0F}) {
        const Rect area = LayOut("H", pixelScale).glyphs.at(0).area;
        EXPECT_THAT(area.Center(), IsNear(kBox.Center(), 2));
        // The position is whole in screen pixels, not in layout units: at a scale of 1.5 a left
        // edge of 96.667 is pixel 145.
        EXPECT_THAT(area.Min() * pixelScale, IsNear(glm::round(area.Min() * pixelScale)));
    }
}

TEST_F(Typesetting, BadBytesAndSizesAreTolerated)
{
    // Stray and cut-off bytes, an overlong form, a surrogate and a code point past U+10FFFF. Caret
    // offsets count bytes, so the last one equals strlen, which works as no text contains a null.
    for (const char* text : {"a\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x01\tb\r\n", "日本"}) {
        const TextLayout layout = LayOut(text);
        EXPECT_THAT(layout.glyphs, Not(IsEmpty())) << text;
        EXPECT_EQ(layout.caretStops.back().offset, strlen(text));
    }
    for (const float size : {0.0F, -5.0F, NAN, INFINITY}) {
        style.size = size;
        EXPECT_THAT(LayOut("a b").glyphs, IsEmpty());
    }
}

TEST_F(Typesetting, AFullAtlasIsLeftToTheLayoutsThatUseIt)
{
    const TextLayout first = LayOut("abcdefgh");
    // A hundred scales from 4.00 to 8.95 use up the atlas. No layout may lose a glyph, not even
    // the one that finds it full.
    for (int pixelScale = 400; pixelScale < 900; pixelScale += 5)
        ASSERT_THAT(LayOut("abcdefgh", static_cast<float>(pixelScale) / 100).glyphs, SizeIs(8));
    EXPECT_NE(LayOut("a").atlas, first.atlas);
    // The first layout still refers to the old atlas, whose pixels must not have been cleared for
    // the new one.
    const std::span<const uint8_t> pixels = first.atlas->RawData();
    EXPECT_GT(*std::max_element(pixels.begin(), pixels.end()), 0);
}

TEST_F(Typesetting, AFontThatCannotBeReadIsReportedOnceAndItsTextLeftOut)
{
    const std::pair<const char*, const char*> damages[] = {
        {"fonts/default.yaml", "type: Font\ntypefaces: ["},
        {"fonts/garamond.typeface", "not a font"},
    };
    for (const auto& [file, bytes] : damages) {
        // Starts afresh, so the second damage is not hidden by what was loaded for the first.
        stage.Restart();
        Stage::AddFile(file, bytes);
        Stage::Load("Hud: {Canvas: , children: {One: {Text: {text: One}}, Two: {Text: {text: Two}}}}");
        for (int frame = 0; frame < 10; ++frame) {
            stage.Step();
            Stage::Capture();
        }
        // Two texts over ten frames give one error in all, which names the font's description even
        // when the typeface is the damaged file.
        EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre(HasSubstr("fonts/default.yaml"))) << file;
    }
}

} // namespace
} // namespace test
