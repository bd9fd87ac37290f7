#pragma once

#include "engine/scene/type.h"

#include <gmock/gmock.h>

namespace glm {

template <length_t Length, class T, qualifier Q>
void PrintTo(const vec<Length, T, Q>& vector, std::ostream* out)
{
    *out << fmt::format("({})", fmt::join(&vector[0], &vector[0] + Length, ", "));
}

} // namespace glm

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out)
{
    PrintTo(color.ToVector(), out);
}

} // namespace engine

/// Tests are written inside this namespace, where the engine's names and the test library's need no qualifying.
namespace test {

using namespace engine;
using namespace testing;
using engine::Ref;

/// Matches a vector or colour whose every component is within the tolerance.
template <engine::Animatable T>
auto IsNear(T expected, float tolerance = 1e-3F)
{
    const auto largestError = [expected](const T& actual) {
        const engine::Vec4 errors = glm::abs(engine::ToNumbers(actual) - engine::ToNumbers(expected));
        return glm::any(glm::isnan(errors)) ? INFINITY : std::max({errors.x, errors.y, errors.z, errors.w});
    };
    return testing::ResultOf("distance from " + testing::PrintToString(expected), largestError, testing::Le(tolerance));
}

} // namespace test
