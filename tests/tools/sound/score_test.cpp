/*
 * Checks scores given as text, first as the steps they unfold into, then as mixed sound. Steps are
 * written as keys joined by "+", a colon and the length in beats, so a rest has no keys.
 */
#include "tools/sound/mixdown.h"
#include "tools/sound/score_reader.h"

#include <gmock/gmock.h>

#include <fmt/ranges.h>
#include <sstream>

namespace test {
namespace {

using namespace sound;

Score Parse(const std::string& text)
{
    std::istringstream stream(text);
    return ReadScore(stream, "tune.score");
}

std::string FirstVoiceOf(const std::string& text)
{
    const Score score = Parse(text);
    std::string steps;
    for (const Step& step : score.voices.front().phrase)
        steps += fmt::format("{}:{} ", fmt::join(step.keys, "+"), step.beats);
    return steps;
}

TEST(Score, NotesPatternsAndFiguresUnfold)
{
    // A note without a length takes that of the step before: bb3 lasts 1/2, and c4+g4 lasts 2.
    EXPECT_EQ(FirstVoiceOf("voice harp\n c#4:1/2 bb3 r:2 c4+g4 # a comment"), "61:0.5 58:0.5 :2 60+67:2 ");
    // ^2 raises by two semitones and the octave by twelve, so c4 goes from 60 to 74.
    EXPECT_EQ(FirstVoiceOf("pattern up\n c4 e4\nvoice harp octave 1\n $up^2*2"), "74:1 78:1 74:1 78:1 ");
    // The figure lasts 3 beats. Over 4 it starts again, and over 2 its last step is cut to 1.
    EXPECT_EQ(FirstVoiceOf("pattern oom_pah\n 1:1 3+4+5:2\nvoice harp figure oom_pah\n Am:4 G7/B:2"),
              "45:1 57+60+64:2 45:1 47:1 59+62+65:1 ");
}

TEST(Score, MistakesAreReportedWithTheirLine)
{
    // Each text has its mistake on the second line.
    for (const char* text :
         {"tempo 90\nvoice kazoo", "voice harp\n h4", "voice harp\n c4:0", "voice harp\n $lost", "voice harp\n Cdim9",
          "tempo 90\ntempo fast", "tempo 90\n c4", "\nvoice harp focus 2", "meter 3 voice harp\n c4 d4 |"})
        EXPECT_THAT([text] { Parse(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("tune.score:2: ")))
            << text;
}

TEST(Score, ALoopRepeatsExactlyAndCarriesItsTailRound)
{
    // The harp note starts at 1.5 s of 2 and runs past the end. Both voices open with a rest, so
    // sound in the first frames must be that tail.
    const Score score = Parse("tempo 60 loop 2 level -25\nvoice harp hold 3\n r:1.5 c4\nvoice noise\n r:1 c6:0.5");
    const Track track = MixDown(score, VESK2_SOUND_FONT);
    EXPECT_EQ(track.size(), FramesIn(2));
    EXPECT_GT(sound::Peak(Track(track.begin(), track.begin() + 1000)), 0.01);
    EXPECT_NEAR(Loudness(track), FromDecibels(-25), 1e-4);
    EXPECT_TRUE(track == MixDown(score, VESK2_SOUND_FONT));
}

TEST(Score, ALevelThatWouldClipIsTurnedDown)
{
    EXPECT_LT(sound::Peak(MixDown(Parse("level 6\nvoice marimba\n c4"), VESK2_SOUND_FONT)), 0.6);
}

} // namespace
} // namespace test
