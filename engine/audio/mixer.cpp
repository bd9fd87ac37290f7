/*
 * Works out the gain of each bus as a product of label parameters, value parameters and running
 * snapshots. The setters only store a setting, which is heard from the next Update on. Update
 * stores each bus's own gain, and BusGain multiplies these up through the parents when asked.
 */
#include "engine/audio/mixer.h"

#include "engine/base/math.h"

namespace engine {
namespace {

// A label changes as the avatar walks through a door, and the sound should follow at about that pace.
constexpr float kLabelGlidePerSecond = 0.7F;

// A bus that the mix does not mention keeps its loudness.
float GainIn(const SoundProject::Mix& mix, SoundId bus)
{
    const auto entry = mix.find(bus);
    return entry == mix.end() ? 1 : entry->second;
}

} // namespace

Mixer::Mixer(const SoundProject& project) : _project(project)
{
    // These entries are the full set: the setters look names up but never add one, which is how
    // they detect unknown parameters.
    for (const auto& [name, parameter] : project.valueParameters)
        _values[name] = parameter.initial;
    for (const auto& [name, parameter] : project.labelParameters)
        _labels[name] = parameter.initial;
    for (const auto& [id, parent] : project.busParents)
        _buses[id].parent = parent;
}

bool Mixer::SetParameter(std::string_view name, float value)
{
    const auto entry = _values.find(name);
    if (entry == _values.end())
        return false;
    entry->second = value;
    return true;
}

bool Mixer::SetParameterByLabel(std::string_view name, std::string_view label)
{
    const auto entry = _labels.find(name);
    if (entry == _labels.end() || !_project.labelParameters.at(entry->first).labels.contains(label))
        return false;
    entry->second = label;
    return true;
}

// A bus at 0.8 under a parent at 0.5 gives 0.4. The empty id ends the climb, so parents must not
// form a circle, and an unknown bus throws.
float Mixer::BusGain(SoundId bus) const
{
    if (bus.IsEmpty())
        return 1;
    const Bus& state = _buses.at(bus);
    return state.gain * BusGain(state.parent);
}

void Mixer::Update(float seconds, std::span<const Influence> snapshots)
{
    for (auto& [id, bus] : _buses) {
        // Only the label part glides, so it is kept apart from the product, which is made anew
        // each frame. At 0.1 seconds a frame it moves by at most 0.07, as from 1 to 0.93 on its
        // way to 0.5.
        bus.labelGain = MoveTowards(bus.labelGain, GainFromLabels(id), kLabelGlidePerSecond * seconds);
        bus.gain = bus.labelGain * GainFromValues(id);
        // The weight blends from no effect to the full mix: a mix gain of 0.2 at weight 0.5
        // multiplies by 0.6.
        for (const Influence& snapshot : snapshots)
            bus.gain *= Lerp(1.0F, GainIn(*snapshot.mix, id), snapshot.weight);
    }
}

float Mixer::GainFromValues(SoundId bus) const
{
    float gain = 1;
    for (const auto& [name, parameter] : _project.valueParameters)
        if (parameter.bus == bus)
            gain *= parameter.gain.Evaluate(Parameter(name));
    return gain;
}

float Mixer::GainFromLabels(SoundId bus) const
{
    float gain = 1;
    for (const auto& [name, parameter] : _project.labelParameters) {
        // A parameter with a condition counts only while the other parameter has the required
        // label.
        if (!parameter.whenParameter.empty() && ParameterLabel(parameter.whenParameter) != parameter.whenLabel)
            continue;
        // A label without an entry changes nothing; an initial one may lack it, as only the setter
        // checks.
        if (const auto chosen = parameter.labels.find(ParameterLabel(name)); chosen != parameter.labels.end())
            gain *= GainIn(chosen->second, bus);
    }
    return gain;
}

} // namespace engine
