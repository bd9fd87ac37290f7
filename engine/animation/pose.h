#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/bindings.h"

#include <deque>

namespace engine {

/// The fields that some clips drive below one object. A frame is `Clear`, a `Mix` for each clip, and `Apply`.
/// A field's rest value is what it held when the first clip that drives it was bound.
class Pose {
public:
    explicit Pose(SceneObject& root) : _root(root) {}

    /// Finds the clip's fields and bindings, logging what is missing. The other functions do so at first use.
    void Bind(const AssetRef<AnimationClip>& clip) { Bound(clip); }

    /// Back to the rest values.
    void Clear();
    /// Moves the pose toward the clip's, as it is after playing for so long. Stepped fields need half the weight.
    void Mix(const AssetRef<AnimationClip>& clip, double seconds, float weight = 1);
    /// Remembers what is shown now, for `FadeFromSnapshot`.
    void TakeSnapshot();
    /// Holds the pose back toward the snapshot: wholly at progress 0, not at all at 1.
    void FadeFromSnapshot(float progress);
    /// Writes the fields that have changed since they were last written.
    void Apply();
    /// The next `Apply` writes every field, whatever others have done to them meanwhile.
    void Invalidate();

    /// Shows one clip at one time, without its sounds and calls.
    void Sample(const AssetRef<AnimationClip>& clip, double seconds);
    /// Makes the clip's sounds and calls that fall from `from` up to `to` seconds of playing.
    void MakeCalls(const AssetRef<AnimationClip>& clip, double from, double to);

private:
    struct Field {
        Ref<Object> target;
        const FieldInfo* info = nullptr;
        /// The target again, when it is a component.
        Ref<Component> component;
        glm::bvec4 isDriven{false};
        glm::bvec4 isStepped{false};
        Vec4 rest{0};
        Vec4 value{0};
        Vec4 shown{0};
        Vec4 snapshot{0};
        const DataNode* data = nullptr;
        const DataNode* shownData = nullptr;
        bool isStale = true;
    };

    struct BoundTrack {
        const ClipTrack* track = nullptr;
        size_t field = 0;
    };

    struct Call {
        float time = 0;
        Binding binding;
    };

    struct BoundClip {
        AssetRef<AnimationClip> clip;
        std::vector<BoundTrack> tracks;
        std::vector<Call> calls;
    };

    const BoundClip& Bound(const AssetRef<AnimationClip>& clip);
    void BindTrack(const ClipTrack& track, BoundClip& bound);
    size_t FieldIndex(Object& target, const FieldInfo& info);
    void Write(Field& field) const;

    Ref<SceneObject> _root;
    // Deques, because a write or a call may cause another clip to be bound.
    std::deque<Field> _fields;
    std::deque<BoundClip> _clips;
};

} // namespace engine
