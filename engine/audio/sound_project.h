#pragma once

#include "engine/audio/sound_id.h"
#include "engine/scene/data_node.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Straight lines through (value, result) points in ascending order. It holds its end results outside them.
struct ResponseCurve {
    std::vector<std::pair<float, float>> points;

    float Evaluate(float value) const;
};

/// Everything that can be heard and how it is mixed, as authored. All gains are factors.
struct SoundProject {
    /// Gains by bus; a bus that is not named is left alone.
    using Mix = std::map<SoundId, float>;

    struct Bank {
        std::string name;
        bool resident = false;
    };

    struct Snapshot {
        float fadeSeconds = 0;
        Mix mix;
    };

    /// A global number that sets the gain of one bus.
    struct ValueParameter {
        float initial = 0;
        SoundId bus;
        ResponseCurve gain;
    };

    /// A global choice between mixes.
    struct LabelParameter {
        std::string initial;
        std::map<std::string, Mix, std::less<>> labels;
        /// When named, this parameter is heeded only while that one has that label.
        std::string whenParameter;
        std::string whenLabel;
    };

    /// A number of each instance's own, which starts at zero.
    struct EventParameter {
        std::string name;
        ResponseCurve gain;
        ResponseCurve semitones;
    };

    struct Event {
        std::string name;
        std::filesystem::path file;
        SoundId bank;
        SoundId bus;
        bool streamed = false;
        bool loops = false;
        float semitones = 0;
        float fadeInSeconds = 0;
        float fadeOutSeconds = 0;
        std::optional<EventParameter> parameter;
    };

    std::map<SoundId, Bank> banks;
    /// Each bus and the one it feeds, which is empty for the last.
    std::map<SoundId, SoundId> busParents;
    std::map<SoundId, Snapshot> snapshots;
    std::map<std::string, ValueParameter, std::less<>> valueParameters;
    std::map<std::string, LabelParameter, std::less<>> labelParameters;
    std::map<SoundId, Event> events;
};

/// A mistake throws a `ContentError`.
SoundProject ReadSoundProject(const DataNode& root, const std::filesystem::path& bakedScoresFolder);

} // namespace engine
