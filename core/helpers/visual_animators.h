#pragma once

#include "engine/render/renderer.h"

namespace Brackenloft::Core {

/// Swells and shrinks its object without end.
class Pulsate : public engine::Component {
public:
    static void Describe(engine::Type<Pulsate>& type);

    /// One beat takes pi times this many seconds; 0 leaves the object alone.
    float Duration = 0;
    /// The range multiplies the object's own scale instead of replacing it.
    bool Multiplier = false;
    engine::Vec2 ScaleMinMax{0};

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    engine::Vec2 _startScale{1};
};

/// A renderer with the colour that it has untinted.
struct RenderInfo {
    static void Describe(engine::Type<RenderInfo>& type);

    engine::Ref<engine::Renderer> Sprite;
    engine::Color InitialColor = engine::kWhite;
};

/// Tints and fades several renderers as one.
class RendererGroup : public engine::Component {
public:
    static void Describe(engine::Type<RendererGroup>& type);

    engine::Color ColorMultiplier() const { return _colorMultiplier; }
    void SetColorMultiplier(engine::Color multiplier);
    float AlphaMultiplier() const { return _alphaMultiplier; }
    void SetAlphaMultiplier(float multiplier);

private:
    void Retint() const;

    engine::Color _colorMultiplier = engine::kWhite;
    float _alphaMultiplier = 1;
    std::vector<RenderInfo> _renderers;
};

/// Gives each letter of its object's text a random one of its colours, once or repeatedly.
class TextAnimatedRandomColorFromList : public engine::Component {
public:
    static void Describe(engine::Type<TextAnimatedRandomColorFromList>& type);

protected:
    void OnStarted() override { StartRoutine(Animate()); }

private:
    static constexpr int kEndless = -1;

    engine::Routine Animate();
    void Recolor() const;

    std::vector<engine::Color> _colors;
    float _timeBetweenRandomColor = 0;
    /// How many recolourings are left.
    int _cycles = 1;
};

} // namespace Brackenloft::Core
