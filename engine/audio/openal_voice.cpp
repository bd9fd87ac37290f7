#include "engine/audio/openal_voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <stdexcept>
#include <thread>

namespace engine {

class OpenAlBuffer {
public:
    explicit OpenAlBuffer(const Samples& samples)
    {
        alGenBuffers(1, &_name);
        alBufferData(_name, AL_FORMAT_STEREO16, samples.values.data(),
                     static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), samples.rate);
    }

    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;
    ~OpenAlBuffer() { alDeleteBuffers(1, &_name); }

    ALuint Name() const { return _name; }

private:
    ALuint _name = 0;
};

namespace {

using SharedBuffer = std::shared_ptr<const OpenAlBuffer>;

constexpr double kStreamChunkSeconds = 0.125;
constexpr size_t kStreamChunks = 16;
constexpr std::chrono::milliseconds kRestWhenFull{200};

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

    ~Source() { alDeleteSources(1, &_name); }

    size_t QueuedCount() const { return _buffers.size(); }
    ALint State() const { return Query(AL_SOURCE_STATE); }
    void SetLooping(bool loop) const { alSourcei(_name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }
    void Play() const { alSourcePlay(_name); }

    void Adjust(float gain, float pitch) const
    {
        // A source is limited to a gain of 1 unless told otherwise, and a mix may ask for more.
        alSourcef(_name, AL_MAX_GAIN, gain);
        alSourcef(_name, AL_GAIN, gain);
        alSourcef(_name, AL_PITCH, pitch);
    }

    void Queue(SharedBuffer buffer)
    {
        const ALuint name = _buffers.emplace_back(std::move(buffer))->Name();
        alSourceQueueBuffers(_name, 1, &name);
    }

    void DropPlayedBuffers()
    {
        for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint dropped = 0;
            alSourceUnqueueBuffers(_name, 1, &dropped);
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
    std::deque<SharedBuffer> _buffers;
};

class MemoryVoice final : public SoundVoice {
public:
    MemoryVoice(SharedBuffer buffer, bool loop)
    {
        _source.Queue(std::move(buffer));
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

/// Keeps a source's queue filled from a file.
class Stream {
public:
    enum class Step { Queued, Full, Ended };

    Stream(const std::filesystem::path& file, bool loop) : _file(file), _loop(loop) {}

    void Adjust(float gain, float pitch) const { _source.Adjust(gain, pitch); }

    /// Decodes one more chunk if there is room for it.
    Step Feed()
    {
        // Asked first: a source that stopped after the drop would play its old buffers over again.
        const bool playing = _source.State() == AL_PLAYING;
        _source.DropPlayedBuffers();
        const Samples chunk = _source.QueuedCount() < kStreamChunks ? NextChunk() : Samples();
        if (!chunk.values.empty())
            _source.Queue(std::make_shared<OpenAlBuffer>(chunk));
        if (_source.QueuedCount() == 0)
            return Step::Ended;
        if (!playing)
            _source.Play();
        return chunk.values.empty() ? Step::Full : Step::Queued;
    }

private:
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

/// Fed between frames, so that it sounds the same in every run.
class RepeatableStreamVoice final : public SoundVoice {
public:
    RepeatableStreamVoice(const std::filesystem::path& file, bool loop) : _stream(file, loop) {}

    bool Update(float /*seconds*/, float gain, float pitch) override
    {
        _stream.Adjust(gain, pitch);
        Stream::Step step = Stream::Step::Queued;
        while (step == Stream::Step::Queued)
            step = _stream.Feed();
        return step != Stream::Step::Ended;
    }

private:
    Stream _stream;
};

class LiveStreamVoice final : public SoundVoice {
public:
    /// Throws when the feeder cannot start, as `Play` may, rather than later from an update.
    LiveStreamVoice(const std::filesystem::path& file, bool loop) : _stream(file, loop)
    {
        // Silent until the first update gives it its gain.
        _stream.Adjust(0, 1);
        _feeder = std::jthread([this](const std::stop_token& stop) { KeepFeeding(stop); });
    }

    bool Update(float /*seconds*/, float gain, float pitch) override
    {
        _stream.Adjust(gain, pitch);
        return !_hasEnded;
    }

private:
    void KeepFeeding(const std::stop_token& stop)
    {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any rest;
        while (!stop.stop_requested() && !_hasEnded) {
            const Stream::Step step = _stream.Feed();
            _hasEnded = step == Stream::Step::Ended;
            if (step == Stream::Step::Full)
                rest.wait_for(lock, stop, kRestWhenFull, [] { return false; });
        }
    }

    Stream _stream;
    std::atomic<bool> _hasEnded = false;
    /// Last, so that it stops first.
    std::jthread _feeder;
};

} // namespace

std::unique_ptr<SoundVoice> OpenAlVoices::Make(const SoundClip& clip, bool loop, bool isLive)
{
    if (!clip.samples.values.empty()) {
        SharedBuffer buffer = _sounding[clip.file].lock();
        if (!buffer)
            _sounding[clip.file] = buffer = std::make_shared<OpenAlBuffer>(clip.samples);
        return std::make_unique<MemoryVoice>(std::move(buffer), loop);
    }
    if (isLive)
        return std::make_unique<LiveStreamVoice>(clip.file, loop);
    return std::make_unique<RepeatableStreamVoice>(clip.file, loop);
}

} // namespace engine
