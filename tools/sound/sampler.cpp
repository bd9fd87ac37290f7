/*
 * Plays notes through FluidSynth and collects the sound in a track. The track's length is the
 * clock: Play renders blocks until a note is due, then presses its key, and after each block
 * RenderBlock lets Follow bend or release the keys still held. Notes must therefore come in order
 * of their start.
 */
#include "tools/sound/sampler.h"

#include <algorithm>
#include <fluidsynth.h>
#include <memory>
#include <stdexcept>

namespace sound {
namespace {

constexpr std::size_t kBlockFrames = 64;
constexpr double kLongestReleaseSeconds = 6;
constexpr int kBendRangeSemitones = 24;
constexpr int kBendCentre = 8192;
// Notes take channels in turn, so that a slide bends no other note and a repeated key does not cut itself off.
constexpr int kMidiChannels = 16;

class Sampler {
public:
    Sampler(const std::filesystem::path& soundFont, Preset preset)
    {
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSampleRate);
        // MixDown adds the room to the whole mix, so the synthesizer's own effects stay off.
        fluid_settings_setint(_settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        // Unpacking the whole font would take far longer than playing any score.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        _synth.reset(new_fluid_synth(_settings.get()));

        // A font that fails to load shows up below, where selecting a program from it fails.
        const int font = fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0);
        for (int channel = 0; channel < kMidiChannels; ++channel) {
            if (fluid_synth_program_select(_synth.get(), channel, font, preset.bank, preset.program) != FLUID_OK)
                throw std::runtime_error("cannot load an instrument from " + soundFont.string());
            // Follow scales its bends by this same range, so the two must agree.
            fluid_synth_pitch_wheel_sens(_synth.get(), channel, kBendRangeSemitones);
        }
    }

    Track Play(const std::vector<Note>& notes)
    {
        for (const Note& note : notes) {
            // Keys go down between blocks, so a start is rounded up to a multiple of 64: a note
            // due at frame 100 sounds from 128.
            while (_track.size() < note.start)
                RenderBlock();
            Press(note);
        }
        while (!_held.empty())
            RenderBlock();
        // Released voices may ring on for long; this bounds the wait for them.
        const std::size_t limit = _track.size() + FramesIn(kLongestReleaseSeconds);
        while (fluid_synth_get_active_voice_count(_synth.get()) > 0 && _track.size() < limit)
            RenderBlock();
        // The track is moved out, so a sampler plays only once.
        return std::move(_track);
    }

private:
    struct HeldNote {
        Note note;
        int channel;
    };

    void Press(const Note& note)
    {
        _channel = (_channel + 1) % kMidiChannels;
        // An earlier slide may have left this channel bent, so the wheel is centred before the key
        // goes down.
        fluid_synth_pitch_bend(_synth.get(), _channel, kBendCentre);
        fluid_synth_noteon(_synth.get(), _channel, note.key, note.velocity);
        _held.push_back({note, _channel});
    }

    /// Bends or lets go of a key, and says whether it was let go.
    bool Follow(const HeldNote& held)
    {
        const Note& note = held.note;
        if (_track.size() >= note.start + note.length) {
            fluid_synth_noteoff(_synth.get(), held.channel, note.key);
            return true;
        }
        if (note.slide != 0) {
            // The length cannot be zero here, as such a note was already let go above.
            const double progress = static_cast<double>(_track.size() - note.start) / static_cast<double>(note.length);
            // Halfway through a slide of 12 semitones this is 12 * 0.5 / 24 = 0.25, which sets the
            // wheel to 8192 + 2047 = 10239. A full bend up reaches 16383, the highest value of the
            // 14-bit wheel.
            const double bend = std::clamp(note.slide * progress / kBendRangeSemitones, -1.0, 1.0);
            fluid_synth_pitch_bend(_synth.get(), held.channel,
                                   kBendCentre + static_cast<int>(bend * (kBendCentre - 1)));
        }
        return false;
    }

    void RenderBlock()
    {
        _track.resize(_track.size() + kBlockFrames);
        // Taken after the resize, which may move the frames.
        Frame* block = &_track[_track.size() - kBlockFrames];
        // Both sides go into the same block, interleaved: left from offset 0, right from offset 1,
        // each in strides of one frame.
        fluid_synth_write_float(_synth.get(), kBlockFrames, block, 0, kChannels, block, 1, kChannels);
        // Follow acts as well as answers. It runs once for each held note, and what it does is
        // heard from the next block on.
        std::erase_if(_held, [this](const HeldNote& held) { return Follow(held); });
    }

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them; the synthesizer uses them
    // as long as it lives.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
    std::vector<HeldNote> _held;
    int _channel = 0;
    Track _track;
};

} // namespace

Track PlayInstrument(const std::filesystem::path& soundFont, Preset preset, const std::vector<Note>& notes)
{
    return Sampler(soundFont, preset).Play(notes);
}

} // namespace sound
