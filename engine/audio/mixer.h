#pragma once

#include "engine/audio/sound_project.h"

#include <span>
#include <string_view>

namespace engine {

/// Keeps the global parameters, and works out from them and the running snapshots how loud each bus is.
class Mixer {
public:
    /// A snapshot's mix and how far it has faded in, from 0 to 1.
    struct Influence {
        const SoundProject::Mix* mix;
        float weight;
    };

    explicit Mixer(const SoundProject& project);

    /// Both are false, and change nothing, when the project has no such parameter or label.
    bool SetParameter(std::string_view name, float value);
    bool SetParameterByLabel(std::string_view name, std::string_view label);

    /// Both throw for a parameter that the project lacks.
    float Parameter(const std::string& name) const { return _values.at(name); }
    const std::string& ParameterLabel(const std::string& name) const { return _labels.at(name); }

    /// The gain from a bus to the speakers, as of the last update.
    float BusGain(SoundId bus) const;

    void Update(float seconds, std::span<const Influence> snapshots);

private:
    struct Bus {
        SoundId parent;
        float labelGain = 1;
        float gain = 1;
    };

    float GainFromValues(SoundId bus) const;
    float GainFromLabels(SoundId bus) const;

    const SoundProject& _project;
    std::map<std::string, float, std::less<>> _values;
    std::map<std::string, std::string, std::less<>> _labels;
    std::map<SoundId, Bus> _buses;
};

} // namespace engine
