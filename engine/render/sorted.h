#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>

namespace engine {

/// Something with a place in the drawing order: by sorting layer, then order, then from far to near, then by age.
class Sorted : public Component {
public:
    static void Describe(Type<Sorted>& type);

    /// The layer's rank, as `ProjectSettings::SortingLayer` gives it.
    int SortingLayer() const { return _sortingLayer; }
    /// Throws for an unknown name.
    void SetSortingLayer(const std::string& name);
    int SortingOrder() const { return _sortingOrder.value_or(_usualOrder); }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Greater for one that was made later.
    uint64_t Serial() const { return _serial; }

protected:
    Sorted();

    /// The order for as long as none is authored or set.
    void SetUsualOrder(int order) { _usualOrder = order; }

private:
    int _sortingLayer = 0;
    std::optional<int> _sortingOrder;
    int _usualOrder = 0;
    uint64_t _serial;
};

/// Sorts everything on and below its object as one thing, and keeps the masks there from affecting anything else.
class SortingGroup : public Sorted {
protected:
    void OnEnabled() override;
};

} // namespace engine
