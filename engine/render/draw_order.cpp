/*
 * Works out what a view sees and in which order it is drawn. `Collect` files drawables and sorting
 * groups under their nearest enclosing group, `Fill` sorts these entries, and `DrawGroup` walks
 * them from the top, descending into a group where its entry stands. Masks are drawn just before
 * the first drawable that needs them.
 */
#include "engine/render/draw_order.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

bool IsOnLayerOf(const View& view, const Component& component)
{
    return view.GetCamera() == nullptr || view.GetCamera()->CullingMask().Contains(component.Owner().Layer());
}

/// Always a number, or the sort would be undefined.
float NearnessOf(const View& view, const Component& component)
{
    const float depth = view.DepthOf(component.Owner().Position());
    // Farther things sort first: a depth of 10 gives -10, which comes before the -2 of a depth of
    // 2.
    return std::isnan(depth) ? 0 : -depth;
}

} // namespace

void DrawOrder::Fill(DrawList& list, const View& view)
{
    Collect(view);
    // The group leads only to bring its entries together; its address does not affect the picture.
    // The serial settles ties, which `std::sort` might otherwise order differently each time.
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.group, a.layer, a.order, a.queue, a.nearness, a.serial) <
               std::tie(b.group, b.layer, b.order, b.queue, b.nearness, b.serial);
    });
    list.Begin(view);
    _maskedGroup.reset();
    DrawGroup(list, nullptr);
}

const SortingGroup* DrawOrder::GroupAround(const SceneObject* object) const
{
    // The search starts at the object itself, so a drawable on a group's own object belongs to
    // that group.
    for (; object != nullptr && !_groupsByObject.empty(); object = object->Parent().Get()) {
        const auto match = std::partition_point(_groupsByObject.begin(), _groupsByObject.end(),
                                                [object](const auto& entry) { return entry.first < object; });
        if (match != _groupsByObject.end() && match->first == object)
            return match->second;
    }
    return nullptr;
}

void DrawOrder::Collect(const View& view)
{
    _groupsByObject.clear();
    groups.ForEach([this](const SortingGroup& group) { _groupsByObject.emplace_back(&group.Owner(), &group); });
    // `GroupAround` does a binary search by address, so this must be sorted before the first
    // `add`.
    std::sort(_groupsByObject.begin(), _groupsByObject.end());

    _entries.clear();
    const auto add = [&](const Sorted& item, const SceneObject* from, int queue) -> Entry& {
        return _entries.emplace_back(Entry{GroupAround(from), item.SortingLayer(), item.SortingOrder(), queue,
                                           NearnessOf(view, item), item.Serial()});
    };
    // A group is filed from its parent upwards. Starting at its own object would file it inside
    // itself, where the walk from the top never arrives.
    for (const auto& [object, group] : _groupsByObject)
        add(*group, object->Parent().Get(), Material::kTransparentQueue).subgroup = group;
    drawables.ForEach([&](Drawable& drawable) {
        Guarded(drawable, [&] {
            if (IsOnLayerOf(view, drawable) && drawable.IsSeenIn(view))
                add(drawable, &drawable.Owner(), drawable.RenderQueue()).drawable = &drawable;
        });
    });
}

void DrawOrder::DrawGroup(DrawList& list, const SortingGroup* group)
{
    const auto isBefore = [group](const Entry& entry) { return entry.group < group; };
    for (auto entry = std::partition_point(_entries.begin(), _entries.end(), isBefore);
         entry != _entries.end() && entry->group == group; ++entry) {
        if (entry->subgroup != nullptr) {
            DrawGroup(list, entry->subgroup);
            continue;
        }
        // An empty `_maskedGroup` differs even from the null group, so the top level gets its
        // masks too. After a subgroup has drawn its own, the outer group's are drawn again.
        if (entry->drawable->GetMaskInteraction() != MaskInteraction::None && _maskedGroup != group)
            DrawMasksFor(list, group);
        Guarded(*entry->drawable, [&] { entry->drawable->Draw(list); });
    }
}

void DrawOrder::DrawMasksFor(DrawList& list, const SortingGroup* group)
{
    _maskedGroup = group;
    list.BeginMaskSet();
    masks.ForEach([&](const SpriteMask& mask) {
        const SortingGroup* scope = GroupAround(&mask.Owner());
        // A mask outside all groups applies everywhere. One in a group applies only to groups
        // within that group's object.
        const bool applies = scope == nullptr || (group != nullptr && group->Owner().IsWithin(scope->Owner()));
        if (applies && IsOnLayerOf(list.GetView(), mask))
            mask.Draw(list);
    });
}

} // namespace engine
