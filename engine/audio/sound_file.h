#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// Decoded sound: left and right samples in turn.
struct Samples {
    static constexpr int kChannels = 2;

    int rate = 0;
    std::vector<int16_t> values;
};

/// A baked sound, decoded piece by piece.
class SoundFile {
public:
    /// Throws when the file is missing, damaged or not stereo.
    explicit SoundFile(const std::filesystem::path& path);
    ~SoundFile();

    double Seconds() const { return static_cast<double>(_frames) / _rate; }

    /// The next stretch of sound: shorter than asked at the end of the file, and empty after it.
    Samples Read(double seconds);
    Samples ReadAll() { return Read(Seconds()); }
    void Rewind();

private:
    struct Decoder;

    std::unique_ptr<Decoder> _decoder;
    int _rate = 0;
    int64_t _frames = 0;
};

} // namespace engine
