/*
 * Drives a mask material whose circle closes in on a target and opens again. The usual path shows
 * the panel, centres the circle on the target and then tweens the radius; the way out tweens it
 * back to fully open and hides the panel. The centre is computed only when OnTargetChanged runs,
 * so a target that moves needs another call.
 */
#include "core/ui/circle_mask.h"

#include "core/foundation/ui_extensions.h"
#include "core/ui/display_objects.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace Brackenloft::Core {
namespace {

constexpr const char* kRadius = "_Radius";
// Two points in a square of side 1 are at most about 1.41 apart, so a radius of 2 clears the whole
// screen from any centre on it.
constexpr float kOpenRadius = 2;

} // namespace

void CircleMask::Describe(Type<CircleMask>& type)
{
    type.Field("_mask", &CircleMask::_mask)
        .Field("_target", &CircleMask::_target)
        .Field("_transitionDuration", &CircleMask::_transitionDuration)
        .Field("_transitionInRadius", &CircleMask::_transitionInRadius)
        .Operation("TransitionTo", &CircleMask::TransitionTo)
        .Operation("TransitionOut", &CircleMask::TransitionOut)
        .Operation("OnTargetChanged", &CircleMask::OnTargetChanged);
}

Routine CircleMask::SetTargetAndTransitionInAsync(Ref<SceneObject> target, float transitionInRadius)
{
    // A hidden panel starts from an open circle, or it would appear with whatever radius it was
    // left with. A visible one keeps its radius, and the tween carries on from there.
    if (!SceneObjectExtensions::IsActiveCheckCanvasDisplay(Owner()))
        _mask->GetMaterial()->SetFloat(kRadius, kOpenRadius);
    SceneObjectExtensions::SetActiveCheckCanvasDisplay(Owner(), true);
    _target = target;
    _transitionInRadius = transitionInRadius;
    OnTargetChanged();
    const RoutineHandle transition = StartRoutine(TransitionToAsync());
    co_await transition.Completion();
}

Routine CircleMask::TransitionToAsync()
{
    co_await ShowAndTweenRadius(_transitionInRadius);
}

Routine CircleMask::TransitionOutAsync()
{
    // Held as a reference of its own, because the object may be destroyed while the tween is
    // awaited; it is tested again before use.
    const Ref<SceneObject> panel = Owner();
    co_await ShowAndTweenRadius(kOpenRadius);
    if (panel)
        SceneObjectExtensions::SetActiveCheckCanvasDisplay(*panel, false);
}

void CircleMask::OnTargetChanged()
{
    if (!_target)
        return;
    const Ref<Camera> camera = Camera::Main();
    const Vec2 viewport = camera->WorldToViewportPoint(SceneObjectExtensions::GetWorldPosUIElement(*_target, camera));
    // The orthographic size is half the height of the view.
    _screenHeight = 2 * camera->OrthographicSize();
    _screenWidth = _screenHeight * camera->Aspect();

    // Viewport coordinates span 0 to 1 on both axes, but the shorter side fills only part of the
    // mask's square. On a 16 by 10 view the share is (1, 0.625), so a target at (0.75, 1) is
    // centred at (0.75, 0.8125).
    const Vec2 shareOfSquare = Vec2(_screenWidth, _screenHeight) / std::max(_screenWidth, _screenHeight);
    const Vec2 centre = 0.5F + (viewport - 0.5F) * shareOfSquare;
    _mask->GetMaterial()->SetFloat("_CenterX", centre.x);
    _mask->GetMaterial()->SetFloat("_CenterY", centre.y);
}

Routine CircleMask::ShowAndTweenRadius(float radius)
{
    SceneObjectExtensions::SetActiveCheckCanvasDisplay(Owner(), true);
    const auto get = [this] { return _mask->GetMaterial()->GetFloat(kRadius); };
    const auto set = [this](float value) { _mask->GetMaterial()->SetFloat(kRadius, value); };
    const Tween tween = Tweens::To(*this, get, set, radius, _transitionDuration);
    co_await tween.Completion();
}

} // namespace Brackenloft::Core
