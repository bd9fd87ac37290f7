/*
 * Converts point lists between two and three dimensions, always into a new vector.
 */
#pragma once

#include "engine/base/math.h"

#include <span>
#include <vector>

/// Lists of points, with their depth dropped or added.
namespace Brackenloft::Core::ArrayExtensions {

inline std::vector<engine::Vec2> ToVector2Array(std::span<const engine::Vec3> src)
{
    // The iterator constructor builds each Vec2 from a Vec3, which drops z.
    return {src.begin(), src.end()};
}

inline std::vector<engine::Vec2> ToVector2List(std::span<const engine::Vec3> src)
{
    return ToVector2Array(src);
}

inline std::vector<engine::Vec3> ToVector3Array(std::span<const engine::Vec2> src, float zValue)
{
    std::vector<engine::Vec3> points;
    // Reserved up front so that the loop never reallocates.
    points.reserve(src.size());
    for (const engine::Vec2 point : src)
        points.emplace_back(point, zValue);
    return points;
}

} // namespace Brackenloft::Core::ArrayExtensions
