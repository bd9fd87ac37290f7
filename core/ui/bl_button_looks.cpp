/*
 * Finds the button's targets and drives their colour and scale. Reset fills in the references and
 * takes the normal colour from the material; Respond then tweens towards a state's look, while
 * ColorReset and ScaleReset jump back to normal at once. Each of them kills the running tween
 * first, since it would otherwise go on writing over the new value.
 */
#include "core/ui/bl_button.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace BL {
namespace {

constexpr std::string_view kColorProperty = "_Color";

} // namespace

void BLButton::Reset()
{
    // A target that was already assigned is kept. The renderer has to be settled before the
    // material is looked up through it.
    if (!colorRendererTarget)
        colorRendererTarget = GetComponent<Renderer>();
    if (const AssetRef<Material> material = World::Get().IsPlaying() && applyColor ? ColorMaterial() : nullptr)
        normalColor = material->GetColor(kColorProperty);
    if (!colorImageTarget)
        colorImageTarget = GetComponent<Image>();
    _rectTransform = GetComponent<RectTransform>();
    _boxCollider = GetComponent<BoxCollider2D>();
    if (_rectTransform && _boxCollider)
        ResizeGUIBoxCollider(*_boxCollider);
}

void BLButton::ResizeGUIBoxCollider(BoxCollider2D& collider) const
{
    if (!resizeGUIBoxCollider)
        return;
    const Vec2 size = _rectTransform->Size() + guiBoxColliderPadding;
    collider.SetSize(size);
    // The offset moves the collider's centre from the pivot to the middle of the rectangle. A
    // pivot of 0.5 gives |0.5 - 1| - 0.5 = 0, a pivot of 0 gives half the size, and a pivot of 1
    // gives minus half.
    collider.SetOffset(size * (glm::abs(_rectTransform->Pivot() - 1.0F) - 0.5F));
}

void BLButton::ColorReset()
{
    if (!applyColor)
        return;
    _colorTween.Kill();
    if (const AssetRef<Material> material = ColorMaterial())
        material->SetColor(kColorProperty, normalColor);
    if (colorImageTarget)
        colorImageTarget->SetColor(normalColor);
}

void BLButton::ScaleReset()
{
    if (!applyScale || !scaleTarget)
        return;
    _scaleTween.Kill();
    scaleTarget->SetLocalScale(normalScale);
}

void BLButton::Respond(Color color, Vec3 scale)
{
    TweenColor(color);
    if (!applyScale || !scaleTarget)
        return;
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(*scaleTarget, scale, scaleDuration).SetEase(_easeType);
}

void BLButton::TweenColor(Color color)
{
    if (!applyColor)
        return;
    // Both targets go in one tween, so that a reset stops both.
    _colorTween.Kill();
    const TweenSequence both(*this);
    if (const AssetRef<Material> material = ColorMaterial()) {
        const auto get = [material] { return material->GetColor(kColorProperty); };
        const auto set = [material](Color value) { material->SetColor(kColorProperty, value); };
        // The renderer can be dereferenced here because ColorMaterial answers null without one.
        both.Join(Tweens::To(*colorRendererTarget, get, set, color, colorDuration));
    }
    if (colorImageTarget)
        both.Join(Tweens::Tint(*colorImageTarget, color, colorDuration));
    _colorTween = both;
}

AssetRef<Material> BLButton::ColorMaterial() const
{
    const AssetRef<Material> material = colorRendererTarget ? colorRendererTarget->OwnMaterial() : nullptr;
    // A material without the colour property counts as none, so callers need only a null check.
    return material && material->HasProperty(kColorProperty) ? material : nullptr;
}

} // namespace BL
