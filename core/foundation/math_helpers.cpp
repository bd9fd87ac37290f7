#include "core/foundation/math_helpers.h"

#include "engine/base/log.h"
#include "engine/base/random.h"

#include <numeric>

using namespace engine;

namespace Brackenloft::Core::MathHelpers {

bool ContainsPoint(std::span<const Vec2> polyPoints, Vec2 point)
{
    bool isInside = false;
    for (size_t i = 0, j = polyPoints.size() - 1; i < polyPoints.size(); j = i++) {
        const Vec2 a = polyPoints[i];
        const Vec2 b = polyPoints[j];
        const bool spansHeight = (a.y <= point.y) != (b.y <= point.y);
        if (spansHeight && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            isInside = !isInside;
    }
    return isInside;
}

std::pair<Vec3, Vec3> CalculateTangentAndBiTangent(Vec3 normal)
{
    const bool isAlongX = Approximately(normal, kRight) || Approximately(normal, -kRight);
    const Vec3 tangent = glm::cross(normal, isAlongX ? kUp : -kRight);
    return {tangent, glm::cross(normal, tangent)};
}

int RandomWeightedSelect(std::span<const int> weights)
{
    const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t{0});
    return RandomWeightedSelect(static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max())),
                                weights);
}

int RandomWeightedSelect(int totalWeight, std::span<const int> weights)
{
    int64_t drawn = Random::Range(0, totalWeight);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (drawn < weights[i])
            return static_cast<int>(i);
        drawn -= weights[i];
    }
    Log::Error("[RandomWeightedSelect] Shouldn't come here!, Investigate!");
    return -1;
}

} // namespace Brackenloft::Core::MathHelpers
