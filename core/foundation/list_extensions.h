#pragma once

#include "core/foundation/bl_random.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Brackenloft::Core::ListExtensions {

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

namespace detail {

inline constexpr int kMostDraws = 100;

/// Logs and throws.
[[noreturn]] void FailForEmptyList();

template <class List>
auto TakeAt(List& list, size_t index)
{
    typename List::value_type value = std::move(list[index]);
    list.erase(list.begin() + index);
    return value;
}

template <class T>
std::optional<int> DrawIndexExcept(const std::vector<T>& list, const std::vector<T>& ignoreList)
{
    for (int draw = 0; draw < kMostDraws; ++draw)
        if (const int index = BLRandom::IndexIn(list); !Contains(ignoreList, list[index]))
            return index;
    return std::nullopt;
}

template <class T>
void PadTo(std::vector<T>& list, int index)
{
    if (index < 0)
        throw engine::ArgumentOutOfRange("index", index);
    const auto count = static_cast<size_t>(index);
    if (list.capacity() < count)
        list.reserve(count + 1);
    list.resize(std::max(list.size(), count));
}

} // namespace detail

/// The default value for an empty list.
template <class T>
T GetRandomValue(const std::vector<T>& list)
{
    return list.empty() ? T{} : BLRandom::FromList(list);
}

template <class T>
bool TryGetRandomValue(const std::vector<T>& list, T& value)
{
    value = GetRandomValue(list);
    return !list.empty();
}

/// Every distinct candidate is equally likely, however often it occurs. Throws when there is none.
template <class T>
T GetRandomValueExcept(const std::vector<T>& list, const std::vector<T>& ignoreList)
{
    std::vector<T> candidates;
    for (const T& value : list)
        if (!Contains(ignoreList, value) && !Contains(candidates, value))
            candidates.push_back(value);
    return BLRandom::FromList(candidates);
}

/// Gives up after a hundred draws that are all ignored. Throws for an empty list.
template <class T>
bool TryGetRandomValueExcept(const std::vector<T>& list, const std::vector<T>& ignoreList, T& result)
{
    const std::optional<int> index = detail::DrawIndexExcept(list, ignoreList);
    result = index ? list[*index] : T{};
    return index.has_value();
}

template <class T>
bool TryGetRandomValueExceptAndRemove(std::vector<T>& list, const std::vector<T>& ignoreList, T& result)
{
    const std::optional<int> index = detail::DrawIndexExcept(list, ignoreList);
    result = index ? detail::TakeAt(list, *index) : T{};
    return index.has_value();
}

/// This and the next two log an error and throw for an empty list.
template <class T>
T GetRandomValueAndRemove(std::vector<T>& list)
{
    if (list.empty())
        detail::FailForEmptyList();
    return detail::TakeAt(list, BLRandom::IndexIn(list));
}

template <class List>
auto GetFirstAndRemove(List& list)
{
    if (list.empty())
        detail::FailForEmptyList();
    return detail::TakeAt(list, 0);
}

template <class T>
T GetLastAndRemove(std::vector<T>& list)
{
    if (list.empty())
        detail::FailForEmptyList();
    return detail::TakeAt(list, list.size() - 1);
}

/// Drawn without replacement. A list that is too short gives an error in the log, and nothing.
template <class T>
std::vector<T> GetRandomValues(std::vector<T> list, int nrOfValues)
{
    std::vector<T> drawn;
    if (list.empty())
        engine::Log::Error("[GetRandomValues] No more values to get from list because list is empty!");
    else if (std::ssize(list) < nrOfValues)
        engine::Log::Error("[GetRandomValues] Requesting {0} value from a list that only has {1}!", nrOfValues,
                           list.size());
    else
        while (std::ssize(drawn) < nrOfValues)
            drawn.push_back(GetRandomValueAndRemove(list));
    return drawn;
}

/// The default value for an empty list.
template <class T>
T LastElement(const std::vector<T>& list)
{
    return list.empty() ? T{} : list.back();
}

template <class T>
std::vector<T> Copy(const std::vector<T>& list)
{
    return list;
}

/// Each element, or what it points at, must have a `Clone`.
template <class T>
std::vector<T> Clone(const std::vector<T>& listToClone)
{
    std::vector<T> clones;
    clones.reserve(listToClone.size());
    for (const T& element : listToClone) {
        if constexpr (requires { element.Clone(); })
            clones.push_back(element.Clone());
        else
            clones.push_back(element->Clone());
    }
    return clones;
}

/// A handle whose target has been destroyed is not null, and stays.
template <class T>
void RemoveNullElements(std::vector<T>& list)
{
    if constexpr (requires(T element) { element.IsUnset(); })
        std::erase_if(list, [](const T& element) { return element.IsUnset(); });
    else
        std::erase(list, nullptr);
}

/// This and the next fill a list that is too short with default values first.
template <class T>
void InsertCheckSize(std::vector<T>& list, int index, std::type_identity_t<T> newObject)
{
    detail::PadTo(list, index);
    list.insert(list.begin() + index, std::move(newObject));
}

template <class T>
void SetAtCheckBounds(std::vector<T>& list, int index, std::type_identity_t<T> newObject)
{
    detail::PadTo(list, index);
    if (index == std::ssize(list))
        list.emplace_back();
    list[index] = std::move(newObject);
}

/// Replaces the contents by `count` consecutive integers.
void InitiateWithRange(std::vector<int>& list, int min, int count);

template <std::derived_from<engine::Component> T>
void DestroySceneObjectsAndClear(std::vector<engine::Ref<T>>& components)
{
    for (const engine::Ref<T>& component : components)
        if (component)
            component->Owner().Destroy();
    components.clear();
}

void DestroySceneObjectsAndClear(std::vector<engine::Ref<engine::SceneObject>>& objects);
void DestroySceneObjectsImmediateAndClear(std::vector<engine::Ref<engine::SceneObject>>& objects);

} // namespace Brackenloft::Core::ListExtensions

namespace Brackenloft::Core::BLListExtensions {

/// Replaces the contents by as many copies of the value as the list has capacity for.
template <class T>
std::vector<T>& Fill(std::vector<T>& list, std::type_identity_t<T> defaultValue)
{
    list.assign(list.capacity(), defaultValue);
    return list;
}

} // namespace Brackenloft::Core::BLListExtensions
