#pragma once

#include "engine/ui/pointer_input_module.h"

namespace engine {

/// Runs the first enabled input module on its object once a frame, and keeps the selected object.
class EventSystem : public Component {
public:
    /// Empty when none is enabled.
    static Ref<EventSystem> Current();

    /// The module that ran last; empty while none is enabled.
    Ref<PointerInputModule> CurrentInputModule() const { return _module; }
    /// Whether the pointer in use is over a graphic, or over a collider that a raycaster sees.
    bool IsPointerOverObject() const { return _module && _module->IsPointerOverObject(); }
    static bool IsFocused();

    /// The object that the keyboard speaks to.
    Ref<SceneObject> SelectedObject() const { return _selected; }
    void SetSelectedObject(Ref<SceneObject> object);

    void Process();

protected:
    void OnEnabled() override;
    void OnDisabled() override { UseModule(nullptr); }

private:
    void UseModule(Ref<PointerInputModule> module);
    bool IsSelectionShowing() const;

    Ref<PointerInputModule> _module;
    Ref<SceneObject> _selected;
};

} // namespace engine
