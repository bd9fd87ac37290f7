#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class RectTransform;

/// A component of the interface that works on its object's rectangle.
/// An override of the validation, enable or disable step calls this class's.
class UiElement : public Component {
public:
    /// The object's own, which is added if it has none.
    RectTransform& GetRectTransform() const;

    void OnValidate() override;
    void OnAnimated() override { SetLayoutDirty(); }
    /// Its rectangle has another size or pivot.
    virtual void OnRectChanged() {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Asks for its rectangle to be laid out again before the next picture. Does nothing while it is not enabled.
    void SetLayoutDirty() const;

private:
    mutable Ref<RectTransform> _rectTransform;
};

} // namespace engine
