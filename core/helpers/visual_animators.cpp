/*
 * Animates how objects look: their scale, the tint of a group of renderers, and the colours of a
 * text's letters. Pulsate works out its scale from the clock in each update, RendererGroup
 * recolours only when one of its setters is called, and the text component runs a routine from its
 * start. Scale and tint are derived from stored starting values, so that repeated changes do not
 * build up.
 */
#include "core/helpers/visual_animators.h"

#include "core/foundation/bl_random.h"
#include "engine/base/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Brackenloft::Core {

void Pulsate::Describe(Type<Pulsate>& type)
{
    type.Field("Duration", &Pulsate::Duration)
        .Field("Multiplier", &Pulsate::Multiplier)
        .Field("ScaleMinMax", &Pulsate::ScaleMinMax);
}

void Pulsate::OnCreated()
{
    // Taken once at creation, before any beat, so that enabling the component again cannot mistake
    // a swollen scale for the original.
    _startScale = Owner().LocalScale();
}

void Pulsate::OnUpdate()
{
    // Dividing by zero below would give the sine an infinite or undefined input, and the scale
    // would no longer be a number.
    if (Duration == 0)
        return;
    // The absolute sine runs from 0 to 1 and back. With a Duration of 0.5 and a ScaleMinMax of {1,
    // 1.2}, the scale is 1 at time 0, 1.2 after about 0.79 seconds and 1 again after about 1.57.
    const auto swell = static_cast<float>(std::abs(std::sin(Time::Now() / Duration)));
    const Vec2 scale = Lerp(ScaleMinMax.x, ScaleMinMax.y, swell) * (Multiplier ? _startScale : Vec2(1));
    Owner().SetLocalScale({scale, Owner().LocalScale().z});
}

void Pulsate::OnDisabled()
{
    Owner().SetLocalScale({_startScale, 0});
}

void RenderInfo::Describe(Type<RenderInfo>& type)
{
    type.Field("Sprite", &RenderInfo::Sprite).Field("InitialColor", &RenderInfo::InitialColor);
}

void RendererGroup::Describe(Type<RendererGroup>& type)
{
    type.Field("_colorMultiplier", &RendererGroup::_colorMultiplier)
        .Field("_alphaMultiplier", &RendererGroup::_alphaMultiplier)
        .Field("_renderers", &RendererGroup::_renderers)
        .Operation("SetColorMultiplier", &RendererGroup::SetColorMultiplier)
        .Operation("SetAlphaMultiplier", &RendererGroup::SetAlphaMultiplier);
}

void RendererGroup::SetColorMultiplier(Color multiplier)
{
    _colorMultiplier = multiplier;
    Retint();
}

void RendererGroup::SetAlphaMultiplier(float multiplier)
{
    _alphaMultiplier = multiplier;
    Retint();
}

void RendererGroup::Retint() const
{
    // The two alphas multiply: a colour alpha of 0.5 with an alpha multiplier of 0.5 gives 0.25.
    const Color tint = _colorMultiplier.WithAlpha(_colorMultiplier.a * _alphaMultiplier);
    for (const auto& [renderer, initialColor] : _renderers) {
        if (!renderer)
            continue;
        // While playing, the tint goes to the renderer's own material, which keeps it off others
        // that share the same one.
        if (const auto material = World::Get().IsPlaying() ? renderer->OwnMaterial() : renderer->SharedMaterial())
            material->SetMainColor(initialColor * tint);
    }
}

void TextAnimatedRandomColorFromList::Describe(Type<TextAnimatedRandomColorFromList>& type)
{
    type.Field("_colors", &TextAnimatedRandomColorFromList::_colors)
        .Field("_timeBetweenRandomColor", &TextAnimatedRandomColorFromList::_timeBetweenRandomColor)
        .Field("_cycles", &TextAnimatedRandomColorFromList::_cycles);
}

Routine TextAnimatedRandomColorFromList::Animate()
{
    // With 3 cycles the text is recoloured at once and after one and two pauses; a third pause
    // follows before the loop ends. A count of 0 does nothing.
    while (_cycles > 0 || _cycles == kEndless) {
        Recolor();
        // The endless value must not be counted down, or -1 would turn into -2 and end the loop.
        if (_cycles > 0)
            --_cycles;
        co_await Seconds(_timeBetweenRandomColor);
    }
}

void TextAnimatedRandomColorFromList::Recolor() const
{
    Text& text = *GetComponent<Text>();
    // Each letter gets its own draw, so neighbours can end up with the same colour.
    for (size_t i = 0; i < text.VisibleCharacterCount(); ++i)
        text.SetCharacterColor(i, BLRandom::FromList(_colors));
}

} // namespace Brackenloft::Core
