/*
 * Draws a canvas's graphics from back to front and finds the frontmost one under the pointer. Both
 * paths begin with RefreshItems, which gathers graphics and scopes anew only when the tree version
 * has changed, but works out alpha, blocking and clip on each call. An item refers to its scope by
 * index, and a scope is stored after the one it lies in, so a single forward pass can settle them
 * all.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

template <class T>
Ref<T> EnabledOn(const SceneObject& object)
{
    const Ref<T> component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

Rect Intersection(const Rect& a, const Rect& b)
{
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Areas that do not meet give an empty rectangle, not a negative one: 0 to 2 and 5 to 8 yield
    // 5 to 5.
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

bool IsInSight(const RectTransform& rect, const View& view, const std::optional<Rect>& clip)
{
    const Bounds local{{rect.LocalRect().Center(), 0}, {rect.Size() / 2.0F, 0}};
    const Bounds world = local.Transformed(rect.Owner().LocalToWorld());
    return (view.GetCamera() == nullptr || view.Sees(world)) &&
           (!clip || clip->Overlaps(Rect::FromCorners(world.Min(), world.Max())));
}

} // namespace

void Canvas::Draw(DrawList& list)
{
    RefreshItems();
    for (const auto& [graphic, scopeIndex] : _items) {
        const Scope& scope = _scopes[scopeIndex];
        // The list can be older than a graphic's present state, so each is checked again before it
        // draws.
        if (!graphic || !graphic->IsActiveAndEnabled() || scope.alpha <= 0)
            continue;
        if (IsInSight(graphic->GetRectTransform(), list.GetView(), scope.clip))
            Guarded(*graphic, [&, &shown = *graphic] { shown.Draw(list, scope.alpha, scope.clip); });
    }
}

void Canvas::Raycast(Vec2 screenPoint, FrontHit& front)
{
    if (!_takesPointer || !DrawsItself())
        return;
    const Ref<Camera> camera = WorldCamera();
    const std::optional<Vec3> point = PointInPlaneOf(Owner(), screenPoint, camera);
    // Without a camera the point above is merely the screen position, which means nothing to a
    // canvas standing in the world.
    if (!point || (!camera && Mode() == CanvasMode::World))
        return;

    RefreshItems();
    const auto isHit = [&](const Item& item) {
        const Scope& scope = _scopes[item.scope];
        return item.graphic && scope.blocksRaycasts && (!scope.clip || scope.clip->Contains(*point)) &&
               item.graphic->IsHitAt(*point);
    };
    // Later items are drawn over earlier ones, so the search runs from the back of the list.
    if (const auto item = std::find_if(_items.rbegin(), _items.rend(), isHit); item != _items.rend()) {
        const float distance = camera ? glm::distance(camera->ScreenPointToRay(screenPoint).origin, *point) : 0;
        front.Offer({item->graphic->Owner(), *point, camera}, *this, distance);
    }
}

void Canvas::RefreshItems()
{
    const uint64_t version = UiSystem::Get().TreeVersion();
    if (std::exchange(_itemsVersion, version) != version) {
        _items.clear();
        // Scope 0 is the neutral root, with full alpha, blocking on and no clip. It is its own
        // outer scope, which is why the loop below starts at 1.
        _scopes.assign(1, {});
        Collect(Owner(), OpenAncestorScopes(Owner().Parent()));
    }
    for (Scope& scope : std::span(_scopes).subspan(1)) {
        const Scope& outer = _scopes[scope.outer];
        // Nested fades multiply: 0.5 within 0.5 leaves 0.25.
        scope.alpha = outer.alpha * (scope.group ? scope.group->Alpha() : 1);
        scope.blocksRaycasts = outer.blocksRaycasts && (!scope.group || scope.group->BlocksRaycasts());
        scope.clip = outer.clip;
        if (scope.mask) {
            const Rect area = scope.mask->GetRectTransform().WorldRect();
            scope.clip = outer.clip ? Intersection(*outer.clip, area) : area;
        }
    }
}

/// Groups reach into a canvas that sorts by itself. Masks do not, so that a list can drop out of a scroll view.
size_t Canvas::OpenAncestorScopes(Ref<SceneObject> ancestor)
{
    // The recursion reaches the root before it opens anything, so outer groups get the lower
    // indices that RefreshItems relies on.
    return ancestor ? OpenScope(OpenAncestorScopes(ancestor->Parent()), EnabledOn<CanvasGroup>(*ancestor), nullptr) : 0;
}

size_t Canvas::OpenScope(size_t outer, Ref<CanvasGroup> group, Ref<RectMask> mask)
{
    if (!group && !mask)
        return outer;
    _scopes.push_back({outer, group, mask});
    return _scopes.size() - 1;
}

void Canvas::Collect(const SceneObject& object, size_t scope)
{
    scope = OpenScope(scope, EnabledOn<CanvasGroup>(object), EnabledOn<RectMask>(object));
    object.ForEachComponent<Graphic>([&](Graphic& graphic) {
        if (graphic.IsActiveAndEnabled())
            _items.push_back({graphic, scope});
    });
    for (const auto& child : object.Children()) {
        const Ref<Canvas> inner = child->IsActiveSelf() ? child->GetComponent<Canvas>() : nullptr;
        // An inner canvas with its own sorting draws its graphics itself, and would show them
        // twice if they were collected here. A disabled one hides its whole branch.
        if (child->IsActiveSelf() && (!inner || (inner->IsEnabled() && !inner->_overrideSorting)))
            Collect(*child, scope);
    }
}

} // namespace engine
