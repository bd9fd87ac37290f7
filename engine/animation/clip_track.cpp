/*
 * Builds one track of a clip from its authored entry and evaluates it at a given time. The
 * constructor first resolves the entry's key to an object path, a field and perhaps a single
 * channel, then reads the timed values. Fields without numbers keep those values as data keys;
 * numeric ones spread them over up to four curves, which are closed for looping and then given
 * tangents. Evaluate serves the curves and DataAt the data keys, and each needs keys of its kind
 * to be present.
 */
#include "engine/animation/clip_track.h"

#include "engine/animation/keys.h"
#include "engine/scene/type_registry.h"

namespace engine {
namespace {

constexpr int kEveryChannel = -1;
constexpr std::string_view kEaseKey = "ease";

/// Finds the track's object, component and field, and answers the one channel that it names, if any.
int ReadTarget(ClipTrack& track, const DataNode& entry)
{
    std::string name = entry.key;
    // Splits at the last space, so object names may contain spaces themselves.
    if (const size_t space = name.rfind(' '); space != std::string::npos) {
        track.objectPath = name.substr(0, space);
        name.erase(0, space + 1);
    }

    int channel = kEveryChannel;
    // The channel comes off before the component is looked for, or the dot in rotation.z would
    // make rotation a component. The modulo lays rgba over xyzw: a is at 7 and becomes channel 3.
    const size_t letter = name.size() > 2 ? std::string_view("xyzwrgba").find(name.back()) : std::string::npos;
    if (letter != std::string::npos && name[name.size() - 2] == '.') {
        channel = static_cast<int>(letter % ClipTrack::kChannelCount);
        name.resize(name.size() - 2);
    }

    if (const size_t dot = name.find('.'); dot != std::string::npos) {
        track.componentType = &TypeRegistry::Get().Require(name.substr(0, dot), entry);
        name.erase(0, dot + 1);
    }
    const TypeInfo& type = track.componentType != nullptr ? *track.componentType : TypeOf<SceneObject>();
    track.field = type.FindField(name);
    if (track.field == nullptr)
        throw ContentError(entry, fmt::format("{} has no field '{}'", type.name, name));
    return channel;
}

std::vector<ClipTrack::DataKey> ReadKeys(const DataNode& entry, const ClipStyle& style)
{
    std::vector<ClipTrack::DataKey> keys;
    if (entry.IsScalar())
        keys.push_back({0, entry});
    // A looping list comes back to its first value, so it has one more span than a list that plays once.
    const auto spans = std::max(1.0F, static_cast<float>(entry.items.size()) - (style.isLooping ? 0.0F : 1.0F));
    for (const DataNode& item : entry.items) {
        if (entry.IsMap() && item.key == kEaseKey)
            continue;
        // With a length of 1, two listed values fall at 0 and 0.5 when looping, and at 0 and 1
        // otherwise.
        const float time = entry.IsMap() ? ReadNumberKey(item) : style.length * static_cast<float>(keys.size()) / spans;
        // Equal times are refused too, since the slope between two keys divides by the time
        // between them.
        if (!keys.empty() && time <= keys.back().time)
            throw ContentError(item, "keys must ascend in time");
        keys.push_back({time, item});
    }
    if (keys.empty())
        throw ContentError(entry, "a track needs a key");
    return keys;
}

bool IsSwitch(const DataNode& value)
{
    return value.text == "true" || value.text == "false";
}

std::vector<float> ReadNumbers(const DataNode& value)
{
    if (value.IsList())
        return Read<std::vector<float>>(value);
    if (value.AsText().starts_with('#')) {
        const auto color = Read<Color>(value);
        return {color.r, color.g, color.b, color.a};
    }
    const float number = IsSwitch(value) ? static_cast<float>(Read<bool>(value)) : Read<float>(value);
    // One number fills all four channels, so AddKey finds it under whichever channel the track
    // names.
    return std::vector(ClipTrack::kChannelCount, number);
}

void AddKey(ClipTrack& track, const ClipTrack::DataKey& key, int onlyChannel)
{
    const std::vector<float> numbers = ReadNumbers(key.value);
    if (numbers.size() > track.channels.size() || (onlyChannel != kEveryChannel && key.value.IsList()))
        throw ContentError(key.value, "too many numbers");
    for (int channel = 0; channel < std::ssize(numbers); ++channel)
        if (onlyChannel == kEveryChannel || onlyChannel == channel)
            track.channels.at(channel).keys.push_back({key.time, numbers[channel]});
}

/// Repeats the keys before and after, so that the curve runs through the seam of the loop like anywhere else.
void CloseLoop(Curve& curve, float length)
{
    const std::vector<Curve::Key> once = curve.keys;
    // Keys that already span the whole length would put two at the same time when repeated. With a
    // length of 1, keys at 0 and 0.5 become -1, -0.5, 0, 0.5, 1 and 1.5.
    if (once.size() < 2 || once.back().time - once.front().time >= length)
        return;
    curve.keys.clear();
    for (const float shift : {-length, 0.0F, length})
        for (const Curve::Key& key : once)
            curve.keys.push_back({key.time + shift, key.value});
}

ClipTrack::Effect RelativeEffect(const ClipTrack& track)
{
    // Fields of components and the active switch are set outright even in a relative clip.
    if (track.componentType != nullptr || track.field->name == "active")
        return ClipTrack::Effect::Set;
    return track.field->name == "scale" ? ClipTrack::Effect::Multiply : ClipTrack::Effect::Add;
}

template <class Key>
const Key& KeyInForce(const std::vector<Key>& keys, float time)
{
    // The search starts at the second key, so a time before the first key still gives the first,
    // and one past the last gives the last. The list must not be empty.
    return *(std::find_if(keys.begin() + 1, keys.end(), [time](const Key& key) { return key.time > time; }) - 1);
}

} // namespace

ClipTrack::ClipTrack(const DataNode& entry, const ClipStyle& style) : source(entry)
{
    const int onlyChannel = ReadTarget(*this, entry);
    std::vector<DataKey> keys = ReadKeys(entry, style);
    if (!field->setNumbers) {
        dataKeys = std::move(keys);
        return;
    }

    const DataNode* ease = entry.IsMap() ? entry.Find(kEaseKey) : nullptr;
    const Interpolation interpolation = ease != nullptr ? Read<Interpolation>(*ease) : style.interpolation;
    // Switches hold their value between keys whatever the interpolation; the first key alone
    // decides.
    isStepped = interpolation == Interpolation::Step || IsSwitch(keys.front().value);
    effect = style.isRelative ? RelativeEffect(*this) : Effect::Set;
    for (const DataKey& key : keys)
        AddKey(*this, key, onlyChannel);
    // Loops are closed before the tangents are set, so that the tangents at the seam come from the
    // neighbours on both sides.
    for (Curve& curve : channels) {
        if (style.isLooping)
            CloseLoop(curve, style.length);
        if (interpolation == Interpolation::Smooth)
            JoinKeysSmoothly(curve);
        else
            JoinKeysStraight(curve);
    }
}

float ClipTrack::Evaluate(int channel, float time, float rest) const
{
    const Curve& curve = channels.at(channel);
    const float value = isStepped ? KeyInForce(curve.keys, time).value : curve.Evaluate(time);
    // A rest of 10 and a value of 6 give 16 with Add, 60 with Multiply and 6 with Set.
    return effect == Effect::Add ? rest + value : effect == Effect::Multiply ? rest * value : value;
}

const DataNode& ClipTrack::DataAt(float time) const
{
    return KeyInForce(dataKeys, time).value;
}

} // namespace engine
