#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/raycaster.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectMask;
class RectTransform;

enum class CanvasMode {
    /// Over everything that cameras draw. Its world is the screen's pixels.
    Overlay,
    /// Fills a camera's view, at some distance in front of it.
    Camera,
    /// Stands in the world like any object.
    World,
};

/// Draws the graphics on and below its object, in the order of the tree, and offers them to the pointer.
/// Disabling it hides them all and leaves their objects active. Within another canvas it takes that one's mode.
class Canvas : public Drawable {
public:
    static void Describe(Type<Canvas>& type);

    /// That of the outermost canvas. One that lacks the camera for its mode is an overlay.
    CanvasMode Mode() const;
    /// The camera that it is seen through: its own, or else the main one. Empty for an overlay.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    /// True when it and every canvas round it are enabled.
    bool IsShowing() const;

    /// Gives an outermost canvas that is not in the world the size and place of its view.
    void FitToView();
    void Raycast(Vec2 screenPoint, FrontHit& front);

    bool IsSeenIn(const View& view) const override;
    void Draw(DrawList& list) override;
    void OnValidate() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// A graphic with what its ancestors do to it, as indices of `_scopes`.
    struct Item {
        Ref<Graphic> graphic;
        size_t scope = 0;
    };

    /// The reach of a group or a mask. Each comes after the one it lies in.
    struct Scope {
        size_t outer = 0;
        Ref<CanvasGroup> group;
        Ref<RectMask> mask;

        float alpha = 1;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;
    };

    Ref<Canvas> Outer() const;
    const Canvas& Outermost() const;
    bool DrawsItself() const { return (_overrideSorting || !Outer()) && IsShowing(); }

    void RefreshItems();
    size_t OpenAncestorScopes(Ref<SceneObject> ancestor);
    size_t OpenScope(size_t outer, Ref<CanvasGroup> group, Ref<RectMask> mask);
    void Collect(const SceneObject& object, size_t scope);

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 1;
    Vec2 _referenceSize{1280, 720};
    bool _overrideSorting = false;
    bool _takesPointer = true;

    Ref<RectTransform> _rect;
    mutable Ref<Canvas> _outer;
    mutable uint64_t _outerVersion = 0;
    std::vector<Item> _items;
    std::vector<Scope> _scopes;
    uint64_t _itemsVersion = 0;
};

/// The world point under a screen point in an object's xy plane; none when that is seen edge on, or lies behind.
/// `camera` is empty for an overlay.
std::optional<Vec3> PointInPlaneOf(const SceneObject& object, Vec2 screenPoint, Ref<Camera> camera);

} // namespace engine
