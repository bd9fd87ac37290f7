#pragma once

#include "engine/base/service.h"
#include "engine/scene/type.h"
#include "engine/tween/running_tween.h"

namespace engine {

/// How a path runs through its waypoints. A Bézier path takes them in threes: a point, then the control point that
/// leaves the point before, then the one that arrives.
enum class PathType { Linear, CatmullRom, CubicBezier };

/// How an object turns as it follows a path.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

struct TweenPath {
    std::vector<Vec3> waypoints;
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Ignore;
    /// Straight pieces for each stretch of a curve.
    int resolution = 10;
};

/// Starts tweens and moves them on. Each goes from wherever its value is when its delay is over.
/// Deactivating a target does not stop its tweens; destroying it does.
class Tweens : public Service<Tweens> {
public:
    static Tween Move(SceneObject& object, Vec3 position, float seconds);
    static Tween LocalMove(SceneObject& object, Vec3 position, float seconds);
    static Tween Scale(SceneObject& object, Vec3 scale, float seconds);
    /// The shorter way round on each axis.
    static Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds);
    /// Swings by up to `strength` degrees, `vibrato` times a second, ever less, and ends as it began.
    /// Each swing's direction strays from straight back by up to `randomness` degrees.
    static Tween ShakeRotation(SceneObject& object, float seconds, Vec3 strength, int vibrato, float randomness);
    /// From where the object is through the world points, at an even speed.
    static Tween Path(SceneObject& object, TweenPath path, float seconds);

    /// Any number, vector or colour, through `T get()` and `set(T)`. Both are called only while `target` lives.
    template <Animatable T, class Get, class Set>
    static Tween To(const Object& target, Get get, Set set, T end, float seconds)
    {
        const auto start = std::make_shared<T>();
        // A single number fills all four of its form, but counts once.
        const Vec4 counted = std::is_arithmetic_v<T> ? Vec4(1, 0, 0, 0) : Vec4(1);
        const auto begin = [=] { return glm::length((ToNumbers(*start = get()) - ToNumbers(end)) * counted); };
        const auto apply = [=](float progress) { set(progress == 1 ? end : LerpUnclamped(*start, end, progress)); };
        return Start(target, seconds, {begin, apply});
    }

    template <Animatable T, class Set>
    static Tween Value(const Object& owner, T from, T to, float seconds, Set set)
    {
        return To(
            owner, [from] { return from; }, set, to, seconds);
    }

    /// The alpha of anything that has `GetColor` and `SetColor`.
    template <class Coloured>
    static Tween Fade(Coloured& target, float alpha, float seconds)
    {
        const auto get = [&target] { return target.GetColor().a; };
        const auto set = [&target](float value) { target.SetColor(target.GetColor().WithAlpha(value)); };
        return To(target, get, set, alpha, seconds);
    }

    template <class Coloured>
    static Tween Tint(Coloured& target, Color color, float seconds)
    {
        const auto get = [&target] { return target.GetColor(); };
        const auto set = [&target](Color value) { target.SetColor(value); };
        return To(target, get, set, color, seconds);
    }

    /// A delayed call.
    static Tween Delay(const Object& owner, float seconds, std::function<void()> call);

    static Tween Start(const Object& target, float seconds, TweenMotion motion);
    /// Kills every tween of that target.
    static void KillAll(const Object& target);

    void Update();

private:
    std::vector<std::shared_ptr<RunningTween>> _tweens;
};

} // namespace engine
