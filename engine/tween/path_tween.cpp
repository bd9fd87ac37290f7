/*
 * Moves an object along a path at a pace set by distance rather than by waypoint. When the tween
 * begins, the path is flattened into straight pieces from the object's position at that moment.
 * Each later step turns progress into a distance, finds the piece that holds it, and sets position
 * and, if asked, rotation.
 */
#include "engine/tween/tweens.h"

namespace engine {
namespace {

Vec3 Bezier(Vec3 from, Vec3 leaving, Vec3 arriving, Vec3 to, float t)
{
    const float rest = 1 - t;
    return rest * rest * (rest * from + 3 * t * leaving) + t * t * (3 * rest * arriving + t * to);
}

/// A path as straight pieces, with the distance to the end of each.
class Polyline {
public:
    Polyline() = default;

    Polyline(Vec3 start, const TweenPath& path) : _points{start}, _distances{0}, _resolution(path.resolution)
    {
        if (path.type == PathType::CubicBezier)
            AddBezier(path.waypoints);
        else if (path.type == PathType::CatmullRom)
            AddCatmullRom(path.waypoints);
        else
            std::for_each(path.waypoints.begin(), path.waypoints.end(), [this](Vec3 point) { Add(point); });
    }

    float Length() const { return _distances.back(); }

    /// The place at that share of the length, and the way the path runs there.
    Ray At(float progress) const
    {
        if (_points.size() == 1)
            return {_points.front(), Vec3(0)};
        const float distance = progress * Length();
        // Leaving out the first and last entries keeps `next` a valid end of a piece for any
        // progress. With distances 0, 2, 6 and progress 0.5, the distance 3 gives `next` 2 and `t`
        // 0.25.
        const auto next = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin();
        const float t = InverseLerp(_distances[next - 1], _distances[next], distance);
        return {Lerp(_points[next - 1], _points[next], t), _points[next] - _points[next - 1]};
    }

private:
    void Add(Vec3 point)
    {
        // Skipping repeated points gives every piece some length, so At never divides by zero or
        // returns an empty direction from a piece.
        if (Approximately(point, _points.back()))
            return;
        _distances.push_back(Length() + glm::distance(_points.back(), point));
        _points.push_back(point);
    }

    void AddCurve(Vec3 leaving, Vec3 arriving, Vec3 to)
    {
        // A copy, because Add moves the back of the list on while the curve still starts here.
        const Vec3 from = _points.back();
        for (int step = 1; step < _resolution; ++step)
            Add(Bezier(from, leaving, arriving, to, static_cast<float>(step) / static_cast<float>(_resolution)));
        Add(to);
    }

    void AddBezier(const std::vector<Vec3>& waypoints)
    {
        // Thrown when the tween begins, not when Path is called, since the line is built only
        // then.
        if (waypoints.size() % 3 != 0)
            throw std::invalid_argument("a Bézier path takes its waypoints in threes");
        for (size_t i = 0; i < waypoints.size(); i += 3)
            AddCurve(waypoints[i + 1], waypoints[i + 2], waypoints[i]);
    }

    void AddCatmullRom(std::vector<Vec3> points)
    {
        // The curve has to start at the object, but a first waypoint already there must not count
        // twice.
        if (points.empty() || !Approximately(points.front(), _points.back()))
            points.insert(points.begin(), _points.back());
        // A sixth of the way between the neighbours; an end point stands in for its missing
        // neighbour. For 0, 6, 12 the first curve gets control points 1 and 4.
        const auto handle = [&points](size_t i) {
            return (points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]) / 6.0F;
        };
        for (size_t i = 1; i < points.size(); ++i)
            AddCurve(points[i - 1] + handle(i - 1), points[i] - handle(i), points[i]);
    }

    std::vector<Vec3> _points;
    std::vector<float> _distances;
    int _resolution = 1;
};

Quat Facing(Vec3 direction, PathMode mode)
{
    if (mode == PathMode::Full3D)
        return LookRotation(direction);
    // Seen from the side, a figure that heads left turns round rather than upside down.
    const bool turnsRound = mode == PathMode::Sidescroller2D && direction.x < 0;
    const float slope = glm::degrees(std::atan2(direction.y, turnsRound ? -direction.x : direction.x));
    return FromEuler({0, turnsRound ? 180 : 0, slope});
}

} // namespace

Tween Tweens::Path(SceneObject& object, TweenPath path, float seconds)
{
    // Shared by both functions: `begin` fills it, and `apply` must not run before that.
    const auto line = std::make_shared<Polyline>();
    const auto apply = [&object, line, mode = path.mode](float progress) {
        const Ray place = line->At(progress);
        object.SetPosition(place.origin);
        if (mode != PathMode::Ignore && place.direction != Vec3(0))
            object.SetRotation(Facing(place.direction, mode));
    };
    const auto begin = [&object, line, path = std::move(path)] {
        *line = Polyline(object.Position(), path);
        // The length lets a speed-based tween work out its duration.
        return line->Length();
    };
    return Start(object, seconds, {begin, apply});
}

} // namespace engine
