#pragma once

#include "engine/base/event.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_handlers.h"

namespace Brackenloft::Core {

/// Makes a button of an object with a 3D collider. Each listener ends with its owner.
class Button3D : public engine::Component,
                 public engine::IPointerClickHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler {
public:
    using Callback = engine::Event<>::Callback;
    using ListenerId = engine::Event<>::ListenerId;

    static void Describe(engine::Type<Button3D>& type);

    bool Enabled() const { return _enabled; }
    /// Switches the button and its collider; the component itself stays enabled.
    void SetButtonEnabled(bool enabled);

    ListenerId AddLeftClickListener(const engine::Object& owner, Callback callback);
    void AddRightClickListener(const engine::Object& owner, Callback callback);
    void AddOnReleaseListener(const engine::Object& owner, Callback callback);
    void AddHoldListener(const engine::Object& owner, Callback callback);
    /// Removes a left-click listener.
    void RemoveListener(ListenerId id) { OnButtonLeftClick.Remove(id); }
    /// This silences the authored click event too.
    void RemoveAllListeners();

    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    engine::Event<> OnButtonLeftMouseDown;
    engine::Event<> OnButtonLeftMouseRelease;
    engine::Event<> OnButtonLeftClick;
    engine::Event<> OnButtonRightClick;

protected:
    void OnCreated() override;

private:
    engine::Event<> _onButtonClick;
    bool _enabled = true;
    engine::Ref<engine::Collider> _collider;
};

} // namespace Brackenloft::Core
