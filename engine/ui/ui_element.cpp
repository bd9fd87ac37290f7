/*
 * Ties a component to its object's rectangle and reports its coming, going and changes to the
 * layout and the interface system.
 */
#include "engine/ui/ui_element.h"

#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"

namespace engine {

RectTransform& UiElement::GetRectTransform() const
{
    if (!_rectTransform)
        _rectTransform = RectTransform::Of(Owner());
    return *_rectTransform;
}

void UiElement::OnValidate()
{
    GetRectTransform();
    SetLayoutDirty();
}

void UiElement::OnEnabled()
{
    UiSystem::Get().NoteTreeChange();
    SetLayoutDirty();
}

void UiElement::OnDisabled()
{
    UiSystem::Get().NoteTreeChange();
    // Does not go through SetLayoutDirty, which ignores elements that are not enabled, nor through
    // GetRectTransform, which could add a rectangle.
    if (_rectTransform)
        Layout::MarkForRebuild(*_rectTransform);
}

void UiElement::SetLayoutDirty() const
{
    if (IsActiveAndEnabled())
        Layout::MarkForRebuild(GetRectTransform());
}

} // namespace engine
