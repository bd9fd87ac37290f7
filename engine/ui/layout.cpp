/*
 * Collects rectangles whose layout has changed and lays them out again later, from their outermost
 * roots. MarkForRebuild fills a backlog, and RebuildMarked reduces it to distinct roots and hands
 * those to RebuildNow, which finishes the horizontal axis before the vertical one. Heights can
 * therefore depend on widths that are already set. The backlog also holds the object being
 * rebuilt, so that marks made within it are dropped.
 */
#include "engine/ui/layout.h"

#include "engine/base/per_run.h"

#include <climits>

namespace engine::Layout {
namespace {

struct Backlog {
    std::vector<Ref<RectTransform>> marked;
    std::vector<Ref<RectTransform>> roots;
    /// The sizes that a rebuild sets are no reason for another.
    Ref<SceneObject> beingRebuilt;
};

template <class Role, class Visit>
void ForEachEnabled(const RectTransform& rect, Visit visit)
{
    rect.Owner().ForEachComponent<Component>([&visit](Component& component) {
        if (Role* role = component.IsActiveAndEnabled() ? dynamic_cast<Role*>(&component) : nullptr)
            Guarded(component, [&] { visit(*role); });
    });
}

bool HasController(const RectTransform& rect)
{
    bool found = false;
    ForEachEnabled<ILayoutController>(rect, [&found](ILayoutController&) { found = true; });
    return found;
}

/// The outermost rectangle whose layout a change to this one can affect; empty when there is no layout to redo.
Ref<RectTransform> LayoutRootOf(RectTransform& rect)
{
    Ref<RectTransform> root = HasController(rect) ? &rect : nullptr;
    // The walk ends at the first parent without an enabled controller, even if there are
    // controllers further out.
    for (Ref<RectTransform> parent = rect.Parent(); parent && HasController(*parent); parent = parent->Parent())
        root = parent;
    return root;
}

void Measure(const RectTransform& rect, void (ILayoutElement::*calculate)())
{
    rect.ForEachChild([calculate](RectTransform& child) { Measure(child, calculate); });
    ForEachEnabled<ILayoutElement>(rect, std::mem_fn(calculate));
}

void Arrange(const RectTransform& rect, void (ILayoutController::*set)())
{
    // Two passes, so that a controller which sizes this rectangle is done before another divides
    // that size among the children.
    for (const bool arrangesChildren : {false, true}) {
        ForEachEnabled<ILayoutController>(rect, [&](ILayoutController& controller) {
            if (controller.ArrangesChildren() == arrangesChildren)
                (controller.*set)();
        });
    }
    rect.ForEachChild([set](RectTransform& child) { Arrange(child, set); });
}

/// One of the three numbers, as the elements seen so far have decided it.
struct Verdict {
    float size = 0;
    int priority = INT_MIN;

    void Hear(float wanted, int wantedPriority)
    {
        // Priority 1 asking for 50 beats priority 0 asking for 80, but at equal priority the 80
        // wins. A negative wish is passed over whatever its priority.
        if (wanted >= 0 && std::pair(wantedPriority, wanted) > std::pair(priority, size))
            *this = {wanted, wantedPriority};
    }
};

} // namespace

LayoutSizes SizesOf(const RectTransform& rect, LayoutAxis axis)
{
    Verdict min;
    Verdict preferred;
    Verdict flexible;
    ForEachEnabled<ILayoutElement>(rect, [&](const ILayoutElement& element) {
        const LayoutSizes wanted = element.WantedSizes(axis);
        min.Hear(wanted.min, element.LayoutPriority());
        preferred.Hear(wanted.preferred, element.LayoutPriority());
        flexible.Hear(wanted.flexible, element.LayoutPriority());
    });
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

void MarkForRebuild(RectTransform& rect)
{
    auto& backlog = PerRun<Backlog>();
    const bool isCovered = backlog.beingRebuilt && rect.Owner().IsWithin(*backlog.beingRebuilt);
    // Just a repeat of the last mark is caught here; other repeats come down to one root in
    // RebuildMarked.
    if (!isCovered && (backlog.marked.empty() || backlog.marked.back().Get() != &rect))
        backlog.marked.emplace_back(rect);
}

void RebuildNow(RectTransform& rect)
{
    auto& backlog = PerRun<Backlog>();
    const Vec2 formerSize = rect.Size();
    // The former value is put back afterwards, as a rebuild can be started inside another.
    const Ref<SceneObject> outer = std::exchange(backlog.beingRebuilt, rect.Owner());
    Measure(rect, &ILayoutElement::CalculateLayoutInputHorizontal);
    Arrange(rect, &ILayoutController::SetLayoutHorizontal);
    Measure(rect, &ILayoutElement::CalculateLayoutInputVertical);
    Arrange(rect, &ILayoutController::SetLayoutVertical);
    backlog.beingRebuilt = outer;

    // A rectangle that came out with another size changes what its parent has to arrange. The
    // outer rebuild is restored by now, so the mark is dropped if that one covers the parent.
    if (const Ref<RectTransform> parent = rect.Parent(); parent && rect.Size() != formerSize && HasController(*parent))
        MarkForRebuild(*parent);
}

void RebuildMarked()
{
    auto& backlog = PerRun<Backlog>();
    std::vector<Ref<RectTransform>>& roots = backlog.roots;
    for (const Ref<RectTransform>& rect : backlog.marked)
        if (const Ref<RectTransform> root = rect ? LayoutRootOf(*rect) : nullptr)
            if (std::find(roots.begin(), roots.end(), root) == roots.end())
                roots.push_back(root);
    // Emptied before the rebuilds, so what they mark stays for the next call.
    backlog.marked.clear();

    for (const Ref<RectTransform>& root : roots) {
        // A root can lie inside another when a parent without a controller separates them. The
        // outer rebuild walks down through that parent too, so the inner root needs none of its
        // own.
        const auto covers = [&root](const Ref<RectTransform>& other) {
            return other && other != root && root->Owner().IsWithin(other->Owner());
        };
        if (root && std::none_of(roots.begin(), roots.end(), covers))
            RebuildNow(*root);
    }
    roots.clear();
}

} // namespace engine::Layout
