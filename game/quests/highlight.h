#pragma once

#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/render/renderer.h"

namespace Vesk2 {

enum class HighlightState { None, Normal, Flash, Pulse, On };

/// Brightens its object's materials: with a fade, in one flash, or in an endless pulse.
class Highlight : public engine::Component {
public:
    static void Describe(engine::Type<Highlight>& type);

    void HighlightOn();
    void HighlightOff();
    void HighlightOnInstant();
    void HighlightOffInstant();
    void Flash();
    void CancelFlash();
    void Pulse();

    float GetFadeTime() const { return fadeTime; }
    float GetFlashTime() const { return 2 * fadeTime; }
    /// 0 for the unchanged colour.
    float GetHighlightIntensity() const { return highlight - 1; }
    float GetHighlightAlpha() const { return GetHighlightIntensity(); }
    /// The intensity during a flash; otherwise `alpha`, one frame further on its way to 0.
    float GetFlashAlpha(float alpha) const;

    const std::string& ColorProperty() const { return colorProperty; }
    /// The brightness factor at rest: the curve's first value.
    float MinHighlight() const { return highlightCurve.keys.empty() ? 1 : highlightCurve.keys.front().value; }
    void SetMinHighlightFactor(float factor);
    /// Takes an intensity, not a factor.
    void SetMinHighlight(float value) { SetMinHighlightFactor(std::max(value, 0.0F) + 1); }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    enum class Direction { Out = -1, Hold = 0, In = 1 };
    struct OriginalColor {
        engine::AssetRef<engine::Material> material;
        engine::Color color;
    };

    void RecordColors(engine::Renderer& renderer);
    void UpdateMaterials() const;
    void Begin(HighlightState state, Direction newDirection);
    void TurnFade(Direction newDirection);
    float AdvanceFade();
    void FadeIn();
    void FadeOut();
    void Announce(const engine::Event<>& event) const;

    bool brightenMaterials = true;
    bool affectChildren = true;
    float fadeTime = 0.3F;
    float flashHoldTime = 0;
    engine::Curve highlightCurve{{{0, 1, 1, 1}, {1, 2, 1, 1}}};
    bool callEvents = false;
    engine::Event<> onHighlightOn;
    engine::Event<> onHighlightOff;

    float highlight = 1;
    Direction direction = Direction::In;
    float currentTimer = 0;
    HighlightState highlightState = HighlightState::None;
    /// Each keeps its material, so that losing a renderer does not shift the colours of the rest.
    std::vector<OriginalColor> originalColors;
    std::string colorProperty = "_Color";
};

} // namespace Vesk2
