/*
 * Moves a brightness factor along a curve and multiplies the recorded colours of the materials by
 * it. Calls that begin a fade only set the state, the direction and the timer; `OnUpdate` then
 * advances the fade frame by frame and writes the materials when the factor has changed.
 * `OnCreated` records the colours beforehand, and each write starts from them, so repeated
 * brightening does not add up.
 */
#include "game/quests/highlight.h"

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

using namespace engine;

namespace Vesk2 {
namespace {

constexpr std::string_view kBaseColor = "_BaseColor";
constexpr float kFlashAlphaDecayRate = 5;

} // namespace

void Highlight::Describe(Type<Highlight>& type)
{
    type.Field("brightenMaterials", &Highlight::brightenMaterials)
        .Field("affectChildren", &Highlight::affectChildren)
        .Field("fadeTime", &Highlight::fadeTime)
        .Field("flashHoldTime", &Highlight::flashHoldTime)
        .Field("highlightCurve", &Highlight::highlightCurve)
        .Field("callEvents", &Highlight::callEvents)
        .Field("onHighlightOn", &Highlight::onHighlightOn)
        .Field("onHighlightOff", &Highlight::onHighlightOff)
        .Operation("HighlightOn", &Highlight::HighlightOn)
        .Operation("HighlightOff", &Highlight::HighlightOff)
        .Operation("HighlightOnInstant", &Highlight::HighlightOnInstant)
        .Operation("HighlightOffInstant", &Highlight::HighlightOffInstant)
        .Operation("Flash", &Highlight::Flash)
        .Operation("CancelFlash", &Highlight::CancelFlash)
        .Operation("Pulse", &Highlight::Pulse)
        .Operation("SetMinHighlight", &Highlight::SetMinHighlight);
}

void Highlight::HighlightOn()
{
    // A second call during the fade in, or once it is done, changes nothing and raises no second
    // event.
    const bool isFadingIn = highlightState == HighlightState::Normal && direction == Direction::In;
    if (isFadingIn || highlightState == HighlightState::On)
        return;
    TurnFade(Direction::In);
    Announce(onHighlightOn);
}

void Highlight::HighlightOff()
{
    // At a factor of exactly 1 the colours are the recorded ones, so there is nothing to fade.
    if (highlight == 1) {
        HighlightOffInstant();
        return;
    }
    TurnFade(Direction::Out);
    Announce(onHighlightOff);
}

void Highlight::HighlightOnInstant()
{
    highlightState = HighlightState::On;
    currentTimer = fadeTime;
    UpdateMaterials();
    Announce(onHighlightOn);
}

void Highlight::HighlightOffInstant()
{
    highlightState = HighlightState::None;
    currentTimer = fadeTime;
    UpdateMaterials();
    Announce(onHighlightOff);
}

void Highlight::Flash()
{
    // A flash starts from rest or cuts into another effect's fade out, which includes a pulse on
    // its way down. A running flash is not restarted.
    const bool isFadingOut = highlightState != HighlightState::Flash && direction == Direction::Out;
    if (highlightState != HighlightState::None && !isFadingOut)
        return;
    Begin(HighlightState::Flash, Direction::In);
    Announce(onHighlightOn);
}

void Highlight::CancelFlash()
{
    // `OnUpdate` calls this too when the hold time is over, so a flash raises the off event
    // whether it runs its course or is cut short. The check on the direction keeps a flash that is
    // already leaving from starting its fade out again.
    if (highlightState != HighlightState::Flash || direction == Direction::Out)
        return;
    Begin(HighlightState::Flash, Direction::Out);
    Announce(onHighlightOff);
}

void Highlight::Pulse()
{
    Begin(HighlightState::Pulse, Direction::In);
}

float Highlight::GetFlashAlpha(float alpha) const
{
    if (highlightState == HighlightState::Flash)
        return GetHighlightIntensity();
    // Nothing is stored here, so the caller has to pass the result back in next time. With a frame
    // of 0.02 s the step is 0.1, and an alpha of 0.6 becomes 0.54.
    return Lerp(alpha, 0.0F, Time::Delta() * kFlashAlphaDecayRate);
}

void Highlight::SetMinHighlightFactor(float factor)
{
    if (!highlightCurve.keys.empty())
        highlightCurve.keys.front().value = factor;
}

void Highlight::OnCreated()
{
    const Ref<Renderer> own = GetComponent<Renderer>();
    const AssetRef<Material> material = own ? own->SharedMaterial() : nullptr;
    // Settled before the colours are recorded, since `RecordColors` skips materials without this
    // property. The object's own material decides for the children too.
    if (material && material->HasProperty(kBaseColor) && !material->HasProperty(colorProperty))
        colorProperty = kBaseColor;

    // Colours are recorded only here, so a child renderer that is inactive at this moment is never
    // brightened.
    if (affectChildren)
        Owner().ForEachComponentInChildren<Renderer>(Search::ActiveOnly,
                                                     [this](Renderer& each) { RecordColors(each); });
    else if (own)
        RecordColors(*own);
}

void Highlight::OnUpdate()
{
    const float before = highlight;
    if (highlightState == HighlightState::None) {
        if (!Approximately(highlight, MinHighlight()))
            highlight = MinHighlight();
    } else if (direction == Direction::In) {
        FadeIn();
    } else if (direction == Direction::Out) {
        FadeOut();
    } else {
        // `FadeIn` enters the hold with the timer at 0. With a hold time of 0, the first frame
        // here already ends the flash.
        currentTimer += Time::Delta();
        if (currentTimer >= flashHoldTime)
            CancelFlash();
    }
    if (highlight != before)
        UpdateMaterials();
}

void Highlight::RecordColors(Renderer& renderer)
{
    for (const AssetRef<Material>& material : renderer.OwnMaterials())
        if (material && material->HasProperty(colorProperty))
            originalColors.push_back({material, material->MainColor()});
}

void Highlight::UpdateMaterials() const
{
    if (!brightenMaterials)
        return;
    // The alpha comes from the material's present colour, so a change of transparency made
    // elsewhere survives. A channel recorded as 0.4 becomes 0.6 at a factor of 1.5.
    for (const auto& [material, color] : originalColors)
        material->SetColor(colorProperty, (color * highlight).WithAlpha(material->MainColor().a));
}

void Highlight::Begin(HighlightState state, Direction newDirection)
{
    highlightState = state;
    direction = newDirection;
    currentTimer = 0;
}

/// A fade that turns round goes back from the brightness it has reached.
void Highlight::TurnFade(Direction newDirection)
{
    // With a fade time of 0.3, turning 0.1 s into a fade in sets the timer to 0.2. `FadeOut` then
    // reads the curve at 1 - 0.2 / 0.3, a third of the way, which is where the fade in had got to.
    if (direction != newDirection)
        currentTimer = direction != Direction::Hold && currentTimer > 0 ? fadeTime - currentTimer : 0;
    highlightState = HighlightState::Normal;
    direction = newDirection;
}

/// Answers the share of the fade that has passed, which may overshoot 1.
float Highlight::AdvanceFade()
{
    currentTimer = currentTimer < fadeTime ? currentTimer + Time::Delta() : fadeTime;
    // A fade time of 0 counts as a finished fade, which also avoids the division by zero.
    return fadeTime > 0 ? currentTimer / fadeTime : 1;
}

void Highlight::FadeIn()
{
    const float share = AdvanceFade();
    highlight = highlightCurve.Evaluate(share);
    if (share < 1)
        return;
    // In the `On` state the direction stays `In`, so `OnUpdate` keeps coming here with a share of
    // 1 and holds the factor at the curve's end.
    if (highlightState == HighlightState::Pulse)
        Begin(highlightState, Direction::Out);
    else if (highlightState == HighlightState::Flash)
        Begin(highlightState, Direction::Hold);
    else
        highlightState = HighlightState::On;
}

void Highlight::FadeOut()
{
    // Runs the curve backwards: a quarter of the way through the fade, it is read at 0.75.
    const float share = 1 - AdvanceFade();
    highlight = share > 0 ? highlightCurve.Evaluate(share) : 1;
    if (share > 0)
        return;
    if (highlightState == HighlightState::Pulse)
        Begin(highlightState, Direction::In);
    else
        highlightState = HighlightState::None;
}

void Highlight::Announce(const Event<>& event) const
{
    if (callEvents)
        event.Raise();
}

} // namespace Vesk2
