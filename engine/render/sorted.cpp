/*
 * Gives drawn things their place in the drawing order: a layer's name becomes its rank when it is
 * set, and a sorting group joins the shared draw order when enabled.
 */
#include "engine/render/sorted.h"

#include "engine/render/draw_order.h"
#include "engine/scene/type.h"

namespace engine {

void Sorted::Describe(Type<Sorted>& type)
{
    type.CustomField("sortingLayer", [](Sorted& self, const DataNode& node,
                                        const ReadContext& /*context*/) { self.SetSortingLayer(node.AsText()); })
        .Property("sortingOrder", &Sorted::SortingOrder, &Sorted::SetSortingOrder)
        .Operation("SetSortingLayer", &Sorted::SetSortingLayer)
        .Operation("SetSortingOrder", &Sorted::SetSortingOrder);
}

Sorted::Sorted()
{
    // One counter serves every kind of sorted component, so their ages can be compared across
    // kinds.
    static uint64_t count = 0;
    _serial = ++count;
}

void Sorted::SetSortingLayer(const std::string& name)
{
    _sortingLayer = ProjectSettings::Get().SortingLayer(name);
}

void SortingGroup::OnEnabled()
{
    DrawOrder::Get().groups.Add(*this);
}

} // namespace engine
