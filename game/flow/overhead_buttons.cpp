/*
 * Hides the buttons above the avatar and hands them out by enumerator, from an array that is
 * filled as the authored data is read.
 */
#include "game/flow/overhead_buttons.h"

#include "engine/ui/button.h"

using namespace engine;

namespace Vesk2 {

void OverheadButtons::HideOverheadIcons()
{
    if (!_overheadUI)
        return;
    for (const Ref<SceneObject>& icon : _overheadUI->CopyChildren())
        icon->SetActive(false);
}

Ref<Button> OverheadButtons::GetPlayerOverheadUIButtonType(PlayerOverheadButtonType transDirection) const
{
    // Rejects a number cast to the enumeration that matches no enumerator, before it becomes an
    // index.
    if (!IsDeclared(transDirection))
        throw ArgumentOutOfRange("transDirection", transDirection);
    return _buttons.at(static_cast<size_t>(transDirection));
}

void OverheadButtons::ReadButton(size_t index, const DataNode& node, const ReadContext& context)
{
    ReadValue(_buttons.at(index), node, context);
}

} // namespace Vesk2
