#pragma once

#include "engine/scene/type.h"
#include "game/world/avatar/player_overhead_button_type.h"

namespace engine {
class Button;
}

namespace Vesk2 {

/// The ten buttons that float above the avatar. The game manager holds them, so they outlive every level.
class OverheadButtons {
public:
    /// Adds the fields to the type of the component that holds the buttons.
    template <class Holder>
    static void DescribeOn(engine::Type<Holder>& type)
    {
        type.Field("_overheadUI", &OverheadButtons::_overheadUI);
        for (size_t i = 0; i < kFieldNames.size(); ++i) {
            const auto read = [i](OverheadButtons& self, const engine::DataNode& node,
                                  const engine::ReadContext& context) { self.ReadButton(i, node, context); };
            type.CustomField(kFieldNames[i], read);
        }
    }

    /// The parent of the buttons.
    engine::Ref<engine::SceneObject> OverheadUI() const { return _overheadUI; }
    void HideOverheadIcons();
    engine::Ref<engine::Button> GetPlayerOverheadUIButtonType(PlayerOverheadButtonType transDirection) const;

private:
    /// In the order of the enumeration.
    static constexpr std::array kFieldNames{
        "_transitionUp",       "_transitionUpRight", "_transitionRight",  "_transitionDownRight", "_transitionDown",
        "_transitionDownLeft", "_transitionLeft",    "_transitionUpLeft", "_fixHoleButton",       "_exitButton"};

    void ReadButton(size_t index, const engine::DataNode& node, const engine::ReadContext& context);

    engine::Ref<engine::SceneObject> _overheadUI;
    std::array<engine::Ref<engine::Button>, kFieldNames.size()> _buttons;
};

} // namespace Vesk2
