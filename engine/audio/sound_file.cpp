/*
 * Decodes stereo files through libsndfile, which remembers its position, so each Read goes on
 * where the last one stopped.
 */
#include "engine/audio/sound_file.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <cmath>

namespace engine {

struct SoundFile::Decoder {
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file{nullptr, sf_close};
};

SoundFile::SoundFile(const std::filesystem::path& path) : _decoder(std::make_unique<Decoder>())
{
    SF_INFO info{};
    _decoder->file.reset(sf_open(path.c_str(), SFM_READ, &info));
    // A file that was cut short opens, but claims to be endless.
    if (!_decoder->file || info.channels != Samples::kChannels || info.frames <= 0 || info.frames == SF_COUNT_MAX)
        throw std::runtime_error(fmt::format("cannot read {} as stereo sound", path.string()));
    _rate = info.samplerate;
    _frames = info.frames;
}

// Defaulted here because Decoder is incomplete in the header, and the unique_ptr needs the full
// type to delete it.
SoundFile::~SoundFile() = default;

Samples SoundFile::Read(double seconds)
{
    Samples samples{.rate = _rate};
    // Rounded to whole frames before doubling, so left and right stay paired: 0.125 seconds at a
    // rate of 44100 become 5513 frames, or 11026 values.
    samples.values.resize(static_cast<size_t>(std::llround(seconds * _rate)) * Samples::kChannels);
    const sf_count_t count = sf_read_short(_decoder->file.get(), samples.values.data(), std::ssize(samples.values));
    samples.values.resize(static_cast<size_t>(count));
    return samples;
}

void SoundFile::Rewind()
{
    sf_seek(_decoder->file.get(), 0, SEEK_SET);
}

} // namespace engine
