#pragma once

#include "core/cameras/camera_ref.h"
#include "engine/render/renderer.h"

/// Colours the sprite or mesh renderer on its object, in each frame, by how a camera sees it.
class CameraTint : public engine::Component {
public:
    static void Describe(engine::Type<CameraTint>& type);

protected:
    virtual engine::Color ColorFor(const engine::Camera& camera, const engine::Renderer& renderer) const = 0;

    void OnCreated() override;
    void OnUpdate() override;

private:
    engine::AssetRef<CameraRef> _camRef;
    engine::Ref<engine::Renderer> _renderer;
};

/// By how far in front of the camera the object lies.
class ColorMultiplyLerpBasedOnOrthoCamDist : public CameraTint {
public:
    static void Describe(engine::Type<ColorMultiplyLerpBasedOnOrthoCamDist>& type);

protected:
    engine::Color ColorFor(const engine::Camera& camera, const engine::Renderer& renderer) const override;

private:
    engine::Color _nearColor = engine::kBlack;
    engine::Color _farColor = engine::kWhite;
    engine::Vec2 _minMaxDistance{0};
};

/// By the share of an orthographic view that the object covers.
class ColorMultiplyLerpBasedOnScreenPortion : public CameraTint {
public:
    static void Describe(engine::Type<ColorMultiplyLerpBasedOnScreenPortion>& type);

protected:
    engine::Color ColorFor(const engine::Camera& camera, const engine::Renderer& renderer) const override;

private:
    engine::Color _color1 = engine::kBlack;
    engine::Color _color2 = engine::kWhite;
    /// The share from which the second colour shows alone.
    float _ratioForComplete = 1;
};
