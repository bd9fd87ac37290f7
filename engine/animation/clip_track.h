#pragma once

#include "engine/base/curve.h"
#include "engine/scene/type_info.h"

#include <array>

namespace engine {

/// How a track gets from one key to the next. `Smooth` never overshoots a key.
enum class Interpolation { Smooth, Linear, Step };

/// What a clip tells each of its tracks.
struct ClipStyle {
    float length = 0;
    bool isLooping = false;
    /// Positions and rotations are added to the rest pose, and scales multiply it.
    bool isRelative = false;
    Interpolation interpolation = Interpolation::Smooth;
};

/// The keys of one field, authored as `Head rotation.z: [6, -6]` or `Lamp SpriteRenderer.color.a: {0: 1, 0.5: 0}`.
struct ClipTrack {
    static constexpr int kChannelCount = 4;

    enum class Effect { Set, Add, Multiply };

    /// A key of a field that is not numbers, such as a sprite.
    struct DataKey {
        float time = 0;
        DataNode value;
    };

    /// Throws a `ContentError` for an unknown field or faulty keys.
    ClipTrack(const DataNode& entry, const ClipStyle& style);

    bool Drives(int channel) const { return !channels.at(channel).keys.empty(); }
    float Evaluate(int channel, float time, float rest) const;
    const DataNode& DataAt(float time) const;

    /// Where it was authored.
    DataNode source;
    /// Names below the animated object; empty for that object itself.
    std::string objectPath;
    /// Null for one of the object's own fields.
    const TypeInfo* componentType = nullptr;
    const FieldInfo* field = nullptr;

    Effect effect = Effect::Set;
    bool isStepped = false;
    std::array<Curve, kChannelCount> channels;
    std::vector<DataKey> dataKeys;
};

} // namespace engine
