/*
 * Plays the game's sound events through a SoundRig and measures the samples that come out:
 * loudness, clicks at the seam of a loop, and pitch. Each test starts an event, listens for a
 * given time and stops it at once, so that the next one is heard alone. The measuring functions
 * above the tests work on plain sample arrays and keep no state.
 */
#include "tests/support/sound_rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace test {
namespace {

using engine::SoundRecording;

/// How sharply the wave bends at its worst. A click is a bend far sharper than any near it.
float SharpestBend(std::span<const float> wave)
{
    // Takes the second difference of three neighbouring samples: the even climb 0.1, 0.2, 0.3
    // gives 0, and the jump 0, 0, 1 gives 1. Fewer than three samples give 0.
    float sharpest = 0;
    for (size_t i = 2; i < wave.size(); ++i)
        sharpest = std::max(sharpest, std::abs(wave[i] - 2 * wave[i - 1] + wave[i - 2]));
    return sharpest;
}

double StrengthAt(std::span<const float> wave, double hertz)
{
    // The Goertzel algorithm, which finds the power at a single frequency without a whole
    // spectrum. The result grows with loudness and length, so only values from the same wave can
    // be compared.
    const double turn = 2 * std::cos(2 * std::numbers::pi * hertz / SoundRecording::kRate);
    double last = 0;
    double beforeLast = 0;
    // `exchange` stores the new value and hands back the old one, so both states move on by one
    // sample in a single step.
    for (const float sample : wave)
        beforeLast = std::exchange(last, sample + turn * last - beforeLast);
    return last * last + beforeLast * beforeLast - turn * last * beforeLast;
}

/// How far from the expected pitch the strongest one within a semitone lies.
int CentsOff(std::span<const float> wave, double expectedHertz)
{
    // The map sorts by strength, so its last entry is the strongest pitch. The steps of 2 cents
    // reach a semitone either way, which for 440 Hz means about 415 to 466.
    std::map<double, int> centsByStrength;
    for (int cents = -100; cents <= 100; cents += 2)
        centsByStrength[StrengthAt(wave, expectedHertz * std::exp2(cents / 1200.0))] = cents;
    return centsByStrength.rbegin()->second;
}

TEST(Sounds, EveryEventIsAudibleAndLeavesHeadroom)
{
    SoundRig rig;
    rig.LoadAllBanks();
    // Has to be changed whenever an event is added or removed.
    EXPECT_EQ(rig->Project().events.size(), 151U);
    for (const auto& [id, event] : rig->Project().events) {
        const engine::SoundInstance instance = rig.Start(id);
        const float peak = Peak(rig.Listen(3));
        EXPECT_GT(peak, 0.02) << event.name;
        EXPECT_LT(peak, 0.7) << event.name;
        instance.Stop(engine::StopMode::Immediate);
        // Lets what remains of the stopped sound run out, so that it does not count towards the
        // next peak.
        rig.Listen(0.04F);
    }
}

TEST(Sounds, LoopsComeRoundWithoutAClickAndMusicIsLevel)
{
    constexpr size_t kSeamReach = 4;
    // A tenth of a second, in samples. The loop has to be longer than this plus the reach of the
    // seam, or the window before the seam would start below zero.
    constexpr size_t kNearby = SoundRecording::kRate / 10;
    SoundRig rig;
    rig.LoadAllBanks();
    for (const auto& [id, event] : rig->Project().events) {
        if (!event.loops)
            continue;
        SCOPED_TRACE(event.name);
        const engine::SoundInstance instance = rig.Start(id);
        // A shift in pitch also changes the speed: at 12 semitones up, a file of 10 seconds comes
        // round after 5.
        const double speed = event.parameter ? std::exp2(event.parameter->semitones.Evaluate(0) / 12.0) : 1;
        const double seconds = engine::SoundFile(event.file).Seconds() / speed;
        // The extra second holds the start of the next round, which the checks after the seam
        // need.
        const std::vector<float> heard = rig.Listen(static_cast<float>(seconds) + 1);
        instance.Stop(engine::StopMode::Immediate);

        const std::span wave(heard);
        const auto seam = static_cast<size_t>(seconds * SoundRecording::kRate);
        // Measures the sound on both sides but leaves out the seam itself, so a naturally rough
        // sound is allowed a rougher seam than a smooth one.
        const float nearby = std::max(SharpestBend(wave.subspan(seam - kSeamReach - kNearby, kNearby)),
                                      SharpestBend(wave.subspan(seam + kSeamReach, kNearby)));
        EXPECT_LT(SharpestBend(wave.subspan(seam - kSeamReach, 2 * kSeamReach)), 1.5F * nearby);
        // A loop that ended instead of coming round would leave silence here.
        EXPECT_GT(Level(wave.subspan(seam)), -50);
        EXPECT_LT(Peak(wave), 0.7);
        if (event.name.starts_with("Music_")) {
            EXPECT_NEAR(Level(wave), -24.5, 1.5);
            EXPECT_NEAR(seconds, 60, 15);
        }
    }
}

TEST(Sounds, ThePianoRunsChromaticallyFromC3AndIsInTune)
{
    constexpr double kC3Hertz = 130.813;
    SoundRig rig;
    // Counts up with each note, so the names below must stay in rising order without a gap. Their
    // digit changes at "a" and not at "c": "4a" follows "3gs", nine semitones above the start,
    // which gives 220 Hz.
    int semitones = 0;
    for (const std::string note :
         {"3c",  "3cs", "3d",  "3ds", "3e", "3f",  "3fs", "3g",  "3gs", "4a",  "4as", "4b", "4c",
          "4cs", "4d",  "4ds", "4e",  "4f", "4fs", "4g",  "4gs", "5a",  "5as", "5b",  "5c"}) {
        const auto instance = rig.Start(engine::SoundId::OfEvent("Animations_Piano_AN_Piano_Note_" + note));
        const std::vector<float> heard = rig.Listen(0.8F);
        instance.Stop(engine::StopMode::Immediate);

        const double hertz = kC3Hertz * std::exp2(semitones++ / 12.0);
        EXPECT_NEAR(CentsOff(heard, hertz), 0, 6) << note;
        // CentsOff looks no further than a semitone, so a note an octave too low could pass by its
        // overtone at the expected pitch. Its fundamental would then show up at half the
        // frequency.
        EXPECT_GT(StrengthAt(heard, hertz), 100 * StrengthAt(heard, hertz / 2)) << note << " is an octave low";
    }
}

} // namespace
} // namespace test
