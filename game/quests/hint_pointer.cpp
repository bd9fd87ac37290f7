#include "game/quests/hint_pointer.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"

using namespace engine;

void HintPointer::Describe(Type<HintPointer>& type)
{
    type.Field("_arrow", &HintPointer::_arrow)
        .Field("_look", &HintPointer::_look)
        .Field("_margin", &HintPointer::_margin);
}

void HintPointer::OnStarted()
{
    _canvas = _arrow->Owner().GetComponentInParent<Canvas>();
}

// Cameras move after this, so the arrow stands where the marker was seen a frame before, a few pixels off at most. It
// cannot leave the screen for that, since its canvas keeps to the view of this frame.
void HintPointer::OnLateUpdate()
{
    SceneObject& arrow = _arrow->Owner();
    const Ref<Camera> camera = _canvas ? _canvas->WorldCamera() : nullptr;
    if (!camera) { // nothing is seen, so nothing is out of view
        arrow.SetActive(false);
        return;
    }
    const Vec2 screen = RectTransform::Of(_canvas->Owner()).Size();
    const Vec2 target = Vec2(camera->WorldToViewportPoint(Owner().Position())) * screen;
    const std::optional<Vec2> edge = EdgePoint(target, screen);
    arrow.SetActive(edge.has_value());
    if (!edge)
        return;
    RectTransform::Of(arrow).SetAnchoredPosition(*edge);
    const Vec2 way = target - *edge;
    arrow.SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
    _arrow->SetColor(_look->GetColor());
}

std::optional<Vec2> HintPointer::EdgePoint(Vec2 target, Vec2 screen) const
{
    // A window too small for the margin keeps the arrow in its middle.
    const Vec2 margin = glm::min(Vec2(_margin), screen / 2.0F);
    const Vec2 nearest = glm::clamp(target, margin, screen - margin);
    return nearest == target ? std::nullopt : std::optional(nearest);
}
