/*
 * Blends clips into values for the fields of an object and those below it, and writes the ones
 * that changed. A clip is bound at first use: its tracks are matched to objects and components,
 * and tracks that drive the same field share one Field, whose index they keep. Clear, Mix and
 * FadeFromSnapshot work only on pending values; Apply passes these to the scene and records them
 * as shown, which is what TakeSnapshot copies. Sounds and calls run separately through MakeCalls.
 */
#include "engine/animation/pose.h"

#include "engine/animation/keys.h"
#include "engine/audio/audio.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr float kStepWeight = 0.5F;

/// Every match counts, so that one track can move the same limb in each view of a figure.
void CollectBelow(const SceneObject& ancestor, std::string_view path, std::vector<SceneObject*>& matches)
{
    const size_t slash = path.find('/');
    for (const auto& child : ancestor.Children()) {
        // A child of another name is searched with the same path, so each name may lie at any
        // depth: Arm/Hand finds a Hand anywhere below an Arm. A child that matches is searched
        // only for the rest of the path.
        if (child->Name() != path.substr(0, slash))
            CollectBelow(*child, path, matches);
        else if (slash == std::string_view::npos)
            matches.push_back(child.get());
        else
            CollectBelow(*child, path.substr(slash + 1), matches);
    }
}

Object& TargetOn(SceneObject& object, const ClipTrack& track)
{
    if (track.componentType == nullptr)
        return object;
    if (Component* component = FindComponentOn(object, *track.componentType))
        return *component;
    throw ContentError(track.source, fmt::format("{} has no {}", object.Path(), track.componentType->name));
}

bool IsRotation(const FieldInfo& field)
{
    static const FieldInfo* const rotation = TypeOf<SceneObject>().FindField("rotation");
    // Compares addresses, not names, so a component's field that is also called rotation does not
    // count.
    return &field == rotation;
}

/// Angles are kept near zero, so that a blend with the rest pose takes the short way round.
Vec4 RestValue(const Object& target, const FieldInfo& field)
{
    const Vec4 value = field.getNumbers ? field.getNumbers(&target) : Vec4(0);
    return IsRotation(field) ? Vec4(SignedDegrees(value.x), SignedDegrees(value.y), SignedDegrees(value.z), 0) : value;
}

bool IsPassed(const AnimationClip& clip, float time, double from, double to)
{
    // The start is included and the end is not, so adjoining spans make a call at their border
    // once.
    if (!clip.IsLooping() || clip.Length() <= 0)
        return from <= time && time < to;
    // Steps to the first repeat at or after the start. With time 0.2, length 1 and a span from 2.5
    // to 3.3, ceil(2.3) is 3, and 3.2 lies within.
    return time + std::ceil((from - time) / clip.Length()) * clip.Length() < to;
}

} // namespace

void Pose::Clear()
{
    for (Field& field : _fields)
        field.value = field.rest;
}

void Pose::Mix(const AssetRef<AnimationClip>& clip, double seconds, float weight)
{
    const float time = clip->TimeAfter(seconds);
    for (const auto& [track, index] : Bound(clip).tracks) {
        Field& field = _fields[index];
        if (!track->dataKeys.empty() && weight >= kStepWeight)
            field.data = &track->DataAt(time);
        const float share = track->isStepped ? static_cast<float>(weight >= kStepWeight) : weight;
        // Evaluate builds on the rest value, but the lerp starts from what earlier mixes left, so
        // their order matters: a weight of 0.25 takes 10 toward 20 as far as 12.5.
        for (int i = 0; i < ClipTrack::kChannelCount; ++i)
            if (track->Drives(i))
                field.value[i] = std::lerp(field.value[i], track->Evaluate(i, time, field.rest[i]), share);
    }
}

void Pose::TakeSnapshot()
{
    for (Field& field : _fields)
        field.snapshot = field.shown;
}

void Pose::FadeFromSnapshot(float progress)
{
    // Stepped channels take the new value at once. For the others, a snapshot of 0 and a value of
    // 8 give 2 at progress 0.25.
    for (Field& field : _fields)
        field.value = glm::mix(Lerp(field.snapshot, field.value, progress), field.value, field.isStepped);
}

void Pose::Apply()
{
    // Counts by index because a write may bind another clip, and growing a deque invalidates its
    // iterators but not references to its elements.
    for (size_t i = 0; i < _fields.size(); ++i) {
        Field& field = _fields[i];
        if (field.target && (field.isStale || field.value != field.shown || field.data != field.shownData))
            Write(field);
    }
}

void Pose::Invalidate()
{
    for (Field& field : _fields)
        field.isStale = true;
}

void Pose::Sample(const AssetRef<AnimationClip>& clip, double seconds)
{
    Clear();
    Mix(clip, seconds);
    Invalidate();
    Apply();
}

void Pose::MakeCalls(const AssetRef<AnimationClip>& clip, double from, double to)
{
    for (const AnimationClip::Sound& sound : clip->Sounds())
        if (IsPassed(*clip, sound.time, from, to))
            Guarded(*clip, [&sound] { Audio::Get().PlayOneShot(sound.event.id); });
    for (const Call& call : Bound(clip).calls)
        if (call.binding.target && IsPassed(*clip, call.time, from, to))
            Guarded(*call.binding.target, call.binding);
}

const Pose::BoundClip& Pose::Bound(const AssetRef<AnimationClip>& clip)
{
    for (const BoundClip& bound : _clips)
        if (bound.clip == clip)
            return bound;

    // Entered before its tracks are bound, so that a clip with faulty tracks is found next time
    // instead of being bound again.
    BoundClip& bound = _clips.emplace_back(BoundClip{clip});
    for (const ClipTrack& track : clip->Tracks())
        ReportMistakes(track.source, [&] { BindTrack(track, bound); });
    for (const DataNode& entry : clip->Calls().items) {
        ReportMistakes(entry, [&] {
            for (Binding& binding : ReadBindings(entry, {_root}, std::nullopt))
                bound.calls.push_back({ReadNumberKey(entry), std::move(binding)});
        });
    }
    return bound;
}

void Pose::BindTrack(const ClipTrack& track, BoundClip& bound)
{
    std::vector<SceneObject*> objects;
    if (track.objectPath.empty())
        objects.push_back(&*_root);
    else
        CollectBelow(*_root, track.objectPath, objects);
    if (objects.empty())
        throw ContentError(track.source, fmt::format("there is no '{}' below {}", track.objectPath, _root->Path()));

    for (SceneObject* object : objects) {
        const size_t index = FieldIndex(TargetOn(*object, track), *track.field);
        for (int i = 0; i < ClipTrack::kChannelCount; ++i) {
            // The flags gather over all clips bound so far: a channel counts as stepped once any
            // of them steps it.
            _fields[index].isDriven[i] |= track.Drives(i);
            _fields[index].isStepped[i] |= track.Drives(i) && track.isStepped;
        }
        bound.tracks.push_back({&track, index});
    }
}

size_t Pose::FieldIndex(Object& target, const FieldInfo& info)
{
    // Clips that drive the same field must share an entry for Mix to blend them.
    for (size_t i = 0; i < _fields.size(); ++i)
        if (_fields[i].target.Get() == &target && _fields[i].info->name == info.name)
            return i;
    Field& field = _fields.emplace_back(Field{target, &info, dynamic_cast<Component*>(&target)});
    field.rest = field.value = field.shown = field.snapshot = RestValue(target, info);
    return _fields.size() - 1;
}

void Pose::Write(Field& field) const
{
    // Cleared before the field is written, so that an Invalidate caused by the write still counts.
    field.isStale = false;
    field.shown = field.value;
    field.shownData = field.data;

    Object* target = field.target.Get();
    if (field.data != nullptr) {
        ReportMistakes(*field.data, [&] { field.info->read(target, *field.data, {_root}); });
    } else if (IsRotation(*field.info)) {
        // Angles that are read back need not be those that were written, so they cannot be changed one by one.
        field.info->setNumbers(target, field.value);
    } else if (field.info->setNumbers) {
        // Channels that no bound clip drives keep what the target holds now, so a track on color.a
        // alone leaves red, green and blue as they are.
        field.info->setNumbers(target, glm::mix(field.info->getNumbers(target), field.value, field.isDriven));
    }
    if (field.component)
        field.component->OnAnimated();
}

} // namespace engine
