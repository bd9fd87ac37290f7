/*
 * Builds ready-made motions and keeps the list of running tweens that Update advances by the frame
 * time. The helpers end up in Start, which lists the tween and returns a weak handle to it. Tweens
 * leave the list only at the end of Update, so callbacks may start or kill others while a loop
 * walks it by index.
 */
#include "engine/tween/tweens.h"

#include "engine/base/random.h"
#include "engine/base/time.h"

namespace engine {
namespace {

Tween TweenVector(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 end,
                  float seconds)
{
    return Tweens::To(object, std::bind_front(get, &object), std::bind_front(set, &object), end, seconds);
}

/// The offsets that a shake passes through, from none to none.
std::vector<Vec3> PlanShake(Vec3 strength, int swings, float randomness)
{
    // Holds `swings` + 1 entries, so each swing has an offset at both ends. With 4 swings the
    // strength falls as 1, 0.75, 0.5 and then to none.
    std::vector<Vec3> offsets{Vec3(0)};
    Vec3 direction = NormalizedOrZero(strength);
    for (int swing = 0; swing < swings - 1; ++swing) {
        offsets.push_back(strength * direction * (1 - static_cast<float>(swing) / static_cast<float>(swings)));
        const Vec3 strayAxis(Random::InsideUnitCircle(), 0);
        // Heads back the opposite way, tilted by a random angle about a random axis in the XY
        // plane.
        direction = AngleAxis(Random::Range(-randomness, randomness), strayAxis) * -direction;
    }
    offsets.emplace_back(0);
    return offsets;
}

} // namespace

Tween Tweens::Move(SceneObject& object, Vec3 position, float seconds)
{
    return TweenVector(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 position, float seconds)
{
    return TweenVector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween Tweens::Scale(SceneObject& object, Vec3 scale, float seconds)
{
    return TweenVector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Tweens::LocalRotate(SceneObject& object, Vec3 degrees, float seconds)
{
    // Restates the current angle as the equal one nearest the target. From 350 to 10 the start
    // becomes -10, so the object turns 20 degrees instead of 340.
    const auto nearestStart = [&object, degrees] {
        const Vec3 turn = degrees - object.LocalEulerAngles();
        return degrees - Vec3(SignedDegrees(turn.x), SignedDegrees(turn.y), SignedDegrees(turn.z));
    };
    return To(object, nearestStart, std::bind_front(&SceneObject::SetLocalEulerAngles, &object), degrees, seconds);
}

Tween Tweens::ShakeRotation(SceneObject& object, float seconds, Vec3 strength, int vibrato, float randomness)
{
    // At least two, so that one real offset lies between the two rests.
    const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
    const auto rest = std::make_shared<Quat>();
    const auto begin = [&object, rest] {
        *rest = object.LocalRotation();
        return 0.0F;
    };
    const auto apply = [&object, rest, swings, offsets = PlanShake(strength, swings, randomness)](float progress) {
        const float along = Clamp01(progress) * static_cast<float>(swings);
        // At progress 1 `along` equals `swings`, and the pair after it would run off the end of
        // the list.
        const int swing = std::min(static_cast<int>(along), swings - 1);
        const Vec3 offset = Lerp(offsets[swing], offsets[swing + 1], along - static_cast<float>(swing));
        // Applied to the rotation saved at the beginning, not to the current one, so offsets never
        // pile up.
        object.SetLocalRotation(*rest * FromEuler(offset));
    };
    return Start(object, seconds, {begin, apply});
}

Tween Tweens::Delay(const Object& owner, float seconds, std::function<void()> call)
{
    // The tween has no motion and only its completion makes the call, so killing it cancels the
    // call.
    return Start(owner, seconds, {}).OnComplete(owner, std::move(call));
}

Tween Tweens::Start(const Object& target, float seconds, TweenMotion motion)
{
    const auto& tween = Get()._tweens.emplace_back(std::make_shared<RunningTween>());
    tween->target = target;
    tween->motion = std::move(motion);
    // A negative time becomes 0, which ends the tween on its first step after the delay.
    tween->duration = std::max(seconds, 0.0F);
    return Tween(tween);
}

void Tweens::KillAll(const Object& target)
{
    // A kill callback may start more tweens.
    const auto& tweens = Get()._tweens;
    // The count is taken beforehand, so tweens started by a callback survive. Killed ones stay
    // listed until Update removes them.
    for (size_t i = 0, count = tweens.size(); i < count; ++i)
        if (tweens[i]->target.Get() == &target)
            tweens[i]->Kill();
}

void Tweens::Update()
{
    // Tweens that callbacks add during this loop wait for the next update.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // Refers to the tween itself and not to its slot, which moves if a callback makes the list
        // grow.
        RunningTween& tween = *_tweens[i];
        const auto advance = [&tween] {
            if (!tween.isInSequence)
                tween.Seek(tween.elapsed += Time::Delta());
        };
        // A false answer from Guarded ends the tween, just as losing the target does.
        if (!tween.target || !Guarded(*tween.target, advance))
            tween.Kill();
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->hasEnded; });
}

} // namespace engine
