/*
 * Reads outlines from content and measures their extent. Text is parsed as points of a picture and
 * anything else as a list of points; both then pass the same check of their number.
 */
#include "engine/navigation/floor_plan.h"

#include "engine/scene/read_value.h"

#include <sstream>

namespace engine {
namespace {

constexpr Vec2 kPictureCenter{800, 450};
constexpr Vec2 kPicturePointsPerUnit{100, -100};

std::vector<Vec2> ReadPicturePoints(const DataNode& node)
{
    std::string text = node.AsText();
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream numbers(text);
    std::vector<Vec2> points;
    // Skipping spaces before the test lets text end in blanks. An odd count of numbers fails at
    // the missing y.
    while (!numbers.eof() && !(numbers >> std::ws).eof()) {
        Vec2 point{};
        if (!(numbers >> point.x >> point.y))
            throw ContentError(node, "expected pairs of numbers, such as \"10,20 30,40\"");
        // Moves the origin to the picture's centre and turns y upward: "900,350" becomes (1, 1).
        points.push_back((point - kPictureCenter) / kPicturePointsPerUnit);
    }
    return points;
}

} // namespace

Outline Outline::OfRectangle(Vec2 corner, Vec2 opposite)
{
    // The corners go round the rectangle; any other order could make the edges cross.
    return {{corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}}};
}

void ReadValue(Outline& value, const DataNode& node, const ReadContext& context)
{
    std::vector<Vec2> points = node.IsScalar() ? ReadPicturePoints(node) : Read<std::vector<Vec2>>(node, context);
    if (points.size() < 2)
        throw ContentError(node, "an outline needs two points at least");
    value = points.size() == 2 ? Outline::OfRectangle(points[0], points[1]) : Outline{std::move(points)};
}

Rect Extent(const std::vector<Outline>& outlines)
{
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const Outline& outline : outlines) {
        for (const Vec2 point : outline.points) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    // Without points, min is still above max, and the result is an empty rectangle instead of an
    // infinite one.
    return min.x <= max.x ? Rect::FromCorners(min, max) : Rect();
}

} // namespace engine
