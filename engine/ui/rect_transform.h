#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/placement.h"

#include <array>

namespace engine {

/// An object's rectangle, hung between anchors in its parent's. The object's position is the rectangle's pivot, and
/// moving the object moves the rectangle against its anchors.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// The object's own, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    /// In the object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    Vec3 WorldCenter() const { return Owner().TransformPoint({_rect.Center(), 0}); }
    /// Clockwise from the bottom left.
    std::array<Vec3, 4> WorldCorners() const;
    /// The smallest upright rectangle of the world's xy plane that holds it.
    Rect WorldRect() const;
    /// The same in another object's own space.
    Rect RectIn(const SceneObject& space) const;
    /// Empty when the parent has no rectangle.
    Ref<RectTransform> Parent() const;

    /// Calls `visit(RectTransform&)` for each active child that has a rectangle.
    template <class Visit>
    void ForEachChild(Visit visit) const
    {
        for (size_t i = 0; i < Owner().Children().size(); ++i)
            if (const SceneObject& child = *Owner().Children()[i]; child.IsActiveSelf())
                child.ForEachComponent<RectTransform>([&visit](RectTransform& rect) { visit(rect); });
    }

    Vec2 AnchorMin() const { return _anchors.min; }
    Vec2 AnchorMax() const { return _anchors.max; }
    Vec2 Pivot() const { return _pivot; }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    /// How much larger it is than the box between its anchors: its size, where they meet.
    Vec2 SizeDelta() const { return _sizeDelta; }

    void SetAnchors(Anchors anchors);
    void SetAnchorMin(Vec2 share) { SetAnchors({share, _anchors.max}); }
    void SetAnchorMax(Vec2 share) { SetAnchors({_anchors.min, share}); }
    void SetPivot(Vec2 share);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    /// Gives it this size along one axis, and keeps its anchors.
    void SetSize(LayoutAxis axis, float size);
    /// Anchors it along one axis to its parent's left or top edge, with its pivot at that distance inward.
    void PlaceFromStartEdge(LayoutAxis axis, float pivotDistance, float size);

    /// Whether a layout controller has claimed its size along that axis; see `DrivenSizes`.
    bool IsSizeDriven(LayoutAxis axis) const { return _driverCounts.at(static_cast<size_t>(axis)) > 0; }

    /// Catches up with a change of parent or of place among its siblings, of which the scene gives no notice.
    void FollowTree();

    void OnValidate() override { Refresh(); }

private:
    friend class DrivenSizes;

    void OnEnabled() override;
    void OnDisabled() override;

    void ApplyPreset(Anchors anchors);
    Rect AnchorBox() const;
    void Refresh();
    void Place(Vec2 anchoredPosition);
    void Resize(const Rect& rect);
    void NoteTreeChange();

    Anchors _anchors;
    Insets _margin;
    Vec2 _pivot{0.5F};
    bool _hasOwnPivot = false;
    Vec2 _sizeDelta{0};
    Vec2 _anchoredPosition{0};

    Rect _rect;
    /// Where it last put its object. Any difference is a move by somebody else.
    Vec2 _placedAt{0};
    Ref<SceneObject> _knownParent;
    size_t _knownSiblingIndex = 0;
    std::array<int, 2> _driverCounts{};
};

/// A layout controller's record of the sizes that it sets, and that nobody should therefore set by hand.
class DrivenSizes {
public:
    void Add(RectTransform& rect, LayoutAxis axis);
    /// Releases them all.
    void Clear();

private:
    std::vector<std::pair<Ref<RectTransform>, LayoutAxis>> _claims;
};

} // namespace engine
