/*
 * Implements general helpers, several of them thin forwards to BLRandom or Vector2Extensions. The
 * delayed calls form a chain: Invoke passes a delay of 0 to InvokeWithDelay, which starts
 * DelayedAction as a routine on the owner. ThreadSafeRandom keeps its own generators, apart from
 * the engine's shared one.
 */
#include "core/foundation/extensions.h"

#include "core/foundation/vector_extensions.h"

#include <chrono>
#include <thread>

using namespace engine;

namespace Brackenloft::Core::Extensions {
namespace {

uint32_t SeedForThisThread()
{
    using namespace std::chrono;
    const auto uptime = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    // The thread's id is mixed in to tell apart threads that start in the same millisecond.
    return static_cast<uint32_t>(uptime.count() * 31 + std::hash<std::thread::id>()(std::this_thread::get_id()));
}

} // namespace

RandomGenerator& ThreadSafeRandom::ThisThreadsRandom()
{
    // Seeded at a thread's first call and then kept. It needs no lock as long as the reference
    // stays on that thread.
    thread_local RandomGenerator local(SeedForThisThread());
    return local;
}

float RandomRange(Vec2 minMax)
{
    return BLRandom::RangeMinMax(minMax);
}

float RandomRangeMinMax(Vec2 minMax)
{
    return BLRandom::RangeMinMax(minMax);
}

int RandomRangeMinMax(Vec2Int minMax, bool includeMax)
{
    // The integer draw leaves out its upper end, so 1 to 6 inclusive is drawn as 1 to 7. Adding 1
    // to the largest int would overflow, so there the end stays excluded.
    const bool hasRoom = minMax.y < std::numeric_limits<int>::max();
    return Random::Range(minMax.x, includeMax && hasRoom ? minMax.y + 1 : minMax.y);
}

void ResetWorld(SceneObject& object)
{
    object.SetPosition(Vec3(0));
    object.SetRotation(kNoRotation);
    object.SetLocalScale(Vec3(1));
}

void ResetLocal(SceneObject& object)
{
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(kNoRotation);
    object.SetLocalScale(Vec3(1));
}

Vec2 PerpendicularClockwise(Vec2 vector)
{
    return Vector2Extensions::Rotate90CW(vector);
}

Vec2 PerpendicularCounterClockwise(Vec2 vector)
{
    return Vector2Extensions::Rotate90CCW(vector);
}

bool Contains(LayerMask mask, int layer)
{
    return mask.Contains(layer);
}

// The action is taken by value, because the routine's frame must own it after the caller has
// returned.
Routine DelayedAction(float delay, std::function<void()> action)
{
    if (delay != 0)
        co_await Seconds(delay);
    // Calling an empty function would throw.
    if (action)
        action();
}

RoutineHandle Invoke(Component& owner, std::function<void()> action)
{
    return InvokeWithDelay(owner, std::move(action), 0);
}

RoutineHandle InvokeWithDelay(Component& owner, std::function<void()> action, float delay)
{
    return owner.StartRoutine(DelayedAction(delay, std::move(action)));
}

} // namespace Brackenloft::Core::Extensions
