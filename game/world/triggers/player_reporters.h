#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"

namespace Vesk2 {

/// Raises authored events when the avatar enters and leaves its 2D trigger.
class OnPlayerTrigger2DEventHook : public engine::Component, public engine::ITriggerListener2D {
public:
    static void Describe(engine::Type<OnPlayerTrigger2DEventHook>& type);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Event<engine::Collider2D&> _onTriggerEnter;
    engine::Event<engine::Collider2D&> _onTriggerExit;
};

/// Reports the avatar entering and leaving the 3D trigger round a painting, with the painting's name and root.
class OnPlayerEnterExitFrame : public engine::Component, public engine::ITriggerListener3D {
public:
    static void Describe(engine::Type<OnPlayerEnterExitFrame>& type);

protected:
    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Event<const std::string&> _onTriggerEnter;
    engine::Event<const std::string&> _onTriggerExit;
    engine::Event<engine::SceneObject&> _onTriggerEnterGO;
    engine::Event<engine::SceneObject&> _onTriggerExitGO;
    std::string _frameName;
    engine::Ref<engine::SceneObject> _frameGO;
};

} // namespace Vesk2
