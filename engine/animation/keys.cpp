/*
 * Reads numeric map keys and sets curve tangents from the slopes between neighbouring keys.
 */
#include "engine/animation/keys.h"

#include "engine/scene/read_value.h"

namespace engine {

float ReadNumberKey(const DataNode& entry)
{
    // The key is wrapped as a scalar with the entry's file and line, so that an error can point
    // there.
    return Read<float>({DataNode::Kind::Scalar, entry.key, entry.key, {}, entry.file, entry.line});
}

void JoinKeysStraight(Curve& curve)
{
    std::vector<Curve::Key>& keys = curve.keys;
    // Times must ascend strictly, or the slope divides by zero. The first in-tangent and the last
    // out-tangent are left alone.
    for (size_t i = 1; i < keys.size(); ++i) {
        const float slope = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        keys[i - 1].outTangent = keys[i].inTangent = slope;
    }
}

void JoinKeysSmoothly(Curve& curve)
{
    JoinKeysStraight(curve);
    // The harmonic mean of the two slopes is never steep enough to overshoot.
    for (Curve::Key& key : curve.keys) {
        const float product = key.inTangent * key.outTangent;
        // Slopes of 2 and 6 give 24 / 8 = 3; a flat side or a change of direction gives 0, so a
        // peak stays level.
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
}

} // namespace engine
