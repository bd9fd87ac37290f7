#pragma once

#include "core/foundation/bl_random.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/scene_object.h"

#include <functional>
#include <optional>
#include <vector>

/// Small helpers of general use. Those for cameras and meshes are in render_extensions.h, those for buttons in
/// ui_extensions.h.
namespace Brackenloft::Core::Extensions {

namespace ThreadSafeRandom {
/// A generator of the calling thread's own, seeded by the clock: its draws do not repeat with the run's seed.
engine::RandomGenerator& ThisThreadsRandom();
} // namespace ThreadSafeRandom

/// Throws for an empty array.
template <class Array>
auto GetRandomValue(const Array& array)
{
    return BLRandom::FromList(array);
}

/// Without the engine's generator this may run on any thread.
template <class List>
void Shuffle(List& list, bool useEngineRandom)
{
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        const int drawn =
            useEngineRandom ? engine::Random::Range(0, count) : ThreadSafeRandom::ThisThreadsRandom().Range(0, count);
        std::iter_swap(std::begin(list) + drawn, std::begin(list) + (count - 1));
    }
}

float RandomRange(engine::Vec2 minMax);
float RandomRangeMinMax(engine::Vec2 minMax);
int RandomRangeMinMax(engine::Vec2Int minMax, bool includeMax);

template <class T>
std::vector<T> ToListBL(T value)
{
    return {std::move(value)};
}

/// The value's text form alone in an array; none for none.
template <class T>
std::optional<std::vector<std::string>> ToStringArray(const std::optional<T>& value)
{
    if (!value)
        return std::nullopt;
    return ToListBL(fmt::to_string(*value));
}

template <class T>
T& GetOrAddComponent(engine::SceneObject& object)
{
    const engine::Ref<T> existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

void ResetWorld(engine::SceneObject& object);
void ResetLocal(engine::SceneObject& object);

engine::Vec2 PerpendicularClockwise(engine::Vec2 vector);
engine::Vec2 PerpendicularCounterClockwise(engine::Vec2 vector);

bool Contains(engine::LayerMask mask, int layer);

/// With a delay of 0 the action runs in the step that starts the routine.
engine::Routine DelayedAction(float delay, std::function<void()> action);
engine::RoutineHandle Invoke(engine::Component& owner, std::function<void()> action);
engine::RoutineHandle InvokeWithDelay(engine::Component& owner, std::function<void()> action, float delay);

} // namespace Brackenloft::Core::Extensions
