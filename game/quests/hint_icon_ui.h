#pragma once

#include "core/ui/scale_on_hover.h"
#include "engine/scene/object_template.h"
#include "engine/ui/image.h"
#include "game/quests/hidden_object.h"

/// A quest's hint button: marks one object of its kind in the painting that the avatar is in.
class HintIconUI : public engine::Component {
public:
    static void Describe(engine::Type<HintIconUI>& type);

    const engine::AssetRef<HiddenObjectType>& HoType() const { return _hoType; }
    void SetHoType(engine::AssetRef<HiddenObjectType> kind) { _hoType = std::move(kind); }

    /// Shows whether any is left in this painting.
    void Refresh();
    void OnHintIconPressed_UE();
    void ShowHintInScreen();

protected:
    void OnStarted() override { StartRoutine(RefreshOnceLevelIsSetUp()); }

private:
    engine::Routine RefreshOnceLevelIsSetUp();
    std::vector<engine::Ref<HiddenObject>> Candidates() const;
    void Mark(const engine::SceneObject& target) const;

    engine::AssetRef<engine::ObjectTemplate> _hintIndicatorTemplate;
    engine::Ref<engine::Image> _buttonImage;
    engine::AssetRef<engine::Sprite> _hintsAvailableIcon;
    engine::AssetRef<engine::Sprite> _noHintsAvailableIcon;
    engine::AssetRef<HiddenObjectType> _hoType;
    engine::Ref<Brackenloft::Core::ScaleOnHover> _scaleOnHover;
    /// The marker's tint over an object that cannot be had yet, as one behind a tear.
    engine::Color _unavailableHOHintColor{1, 0, 0, 1};
    bool _hintsLeft = false;
};
