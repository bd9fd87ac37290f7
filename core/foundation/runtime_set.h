#pragma once

#include "core/foundation/list_extensions.h"
#include "engine/scene/asset.h"

namespace Brackenloft::Core::ScriptableEvents {

/// The base of an asset that gathers things during play, each at most once, in the order in which they came.
template <class T>
class RuntimeSet : public engine::DataAsset {
public:
    int Count() const { return static_cast<int>(Items.size()); }
    const T& operator[](int index) const { return Items.at(index); }

    void Add(const T& thing)
    {
        if (!ListExtensions::Contains(Items, thing))
            Items.push_back(thing);
    }

    void Remove(const T& thing)
    {
        if (const auto place = std::find(Items.begin(), Items.end(), thing); place != Items.end())
            Items.erase(place);
    }

    std::vector<T> Items;

protected:
    RuntimeSet() = default;
};

} // namespace Brackenloft::Core::ScriptableEvents
