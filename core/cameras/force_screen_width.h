#pragma once

#include "core/cameras/width_rule.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"

namespace BL::Core {

/// Applies its width rule to the orthographic camera on its object.
class ForceScreenWidth : public WidthFitter {
public:
    static void Describe(engine::Type<ForceScreenWidth>& type);

    void ForceARFix();
    void ChangeCamSize();

    void OnValidate() override { ForceARFix(); }

protected:
    void OnEnabled() override { ForceARFix(); }
    void OnStarted() override { ForceARFix(); }
    void OnUpdate() override;

private:
    engine::Ref<engine::Camera> _camera;
};

/// Applies its width rule to the virtual camera on its object, in place of the brain's rule.
class ForceScreenWidthVirtualCam : public WidthFitter {
public:
    static void Describe(engine::Type<ForceScreenWidthVirtualCam>& type);

    void ForceARFix();
    void ChangeCamSize();
    float GetHalfHeight();

    void OnValidate() override { ForceARFix(); }

protected:
    void OnEnabled() override { ForceARFix(); }
    void OnStarted() override { ForceARFix(); }
    void OnUpdate() override;

private:
    engine::Ref<engine::VirtualCamera> _camera;
    engine::Event<> _onCamChanged;
};

/// Keeps both a width and a height in view of the orthographic camera on its object.
class ForceMinScreenWidthAndHeight : public engine::Component {
public:
    static void Describe(engine::Type<ForceMinScreenWidthAndHeight>& type);

    float MinWidth = 12;
    float MinHeight = 12;
    float AR = 0;

protected:
    void OnStarted() override;
    void OnUpdate() override { ChangeCamSize(); }

private:
    void ChangeCamSize();

    engine::Ref<engine::Camera> _camera;
};

} // namespace BL::Core
