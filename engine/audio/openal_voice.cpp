#include "engine/audio/openal_voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <deque>
#include <stdexcept>

namespace engine {
namespace {

// Streams are fed between frames, so what is queued must outlast the longest frame of a scene load.
constexpr double kStreamChunkSeconds = 0.25;
constexpr size_t kStreamChunks = 12;

/// An OpenAL source and the buffers queued on it.
class Source {
public:
    Source()
    {
        alGetError();
        alGenSources(1, &_name);
        if (alGetError() != AL_NO_ERROR)
            throw std::runtime_error("too many sounds at once");
        // The scores are already placed between the speakers.
        alSourcei(_name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // Resamplers are listed from worst to best, and the usual one dulls a note played at another pitch.
        alSourcei(_name, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    }

    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    ~Source()
    {
        alDeleteSources(1, &_name);
        for (const ALuint buffer : _buffers)
            alDeleteBuffers(1, &buffer);
    }

    size_t QueuedCount() const { return _buffers.size(); }
    ALint State() const { return Query(AL_SOURCE_STATE); }
    void SetLooping(bool loop) const { alSourcei(_name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }
    void Play() const { alSourcePlay(_name); }

    void Adjust(float gain, float pitch) const
    {
        // A source is limited to unity gain unless told otherwise, and a mix may ask for more.
        alSourcef(_name, AL_MAX_GAIN, gain);
        alSourcef(_name, AL_GAIN, gain);
        alSourcef(_name, AL_PITCH, pitch);
    }

    void Queue(const Samples& samples)
    {
        ALuint& buffer = _buffers.emplace_back();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.values.data(),
                     static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), samples.rate);
        alSourceQueueBuffers(_name, 1, &buffer);
    }

    void DropPlayedBuffers()
    {
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(_name, 1, &_buffers.front());
            alDeleteBuffers(1, &_buffers.front());
            _buffers.pop_front();
        }
    }

private:
    ALint Query(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(_name, property, &value);
        return value;
    }

    ALuint _name = 0;
    std::deque<ALuint> _buffers;
};

class MemoryVoice final : public SoundVoice {
public:
    MemoryVoice(const Samples& samples, bool loop)
    {
        _source.Queue(samples);
        _source.SetLooping(loop);
    }

    bool Update(float /*seconds*/, float gain, float pitch) override
    {
        _source.Adjust(gain, pitch);
        if (_source.State() == AL_INITIAL)
            _source.Play();
        return _source.State() == AL_PLAYING;
    }

private:
    Source _source;
};

class StreamVoice final : public SoundVoice {
public:
    StreamVoice(const std::filesystem::path& file, bool loop) : _file(file), _loop(loop) {}

    bool Update(float /*seconds*/, float gain, float pitch) override
    {
        _source.Adjust(gain, pitch);
        // Asked first: a source that stopped after the drop would play its old buffers over again.
        const bool playing = _source.State() == AL_PLAYING;
        _source.DropPlayedBuffers();
        Refill();
        if (_source.QueuedCount() == 0)
            return false;
        if (!playing)
            _source.Play();
        return true;
    }

private:
    void Refill()
    {
        while (_source.QueuedCount() < kStreamChunks) {
            const Samples chunk = NextChunk();
            if (chunk.values.empty())
                return;
            _source.Queue(chunk);
        }
    }

    Samples NextChunk()
    {
        Samples chunk = _file.Read(kStreamChunkSeconds);
        if (!chunk.values.empty() || !_loop)
            return chunk;
        _file.Rewind();
        return _file.Read(kStreamChunkSeconds);
    }

    SoundFile _file;
    bool _loop;
    Source _source;
};

} // namespace

std::unique_ptr<SoundVoice> MakeOpenAlVoice(const SoundClip& clip, bool loop)
{
    if (clip.samples.values.empty())
        return std::make_unique<StreamVoice>(clip.file, loop);
    return std::make_unique<MemoryVoice>(clip.samples, loop);
}

} // namespace engine
