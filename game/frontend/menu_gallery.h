#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

/// One painting of the gallery, which stays under a cover until it is open.
class MenuLevelScreen : public engine::Component {
public:
    static void Describe(engine::Type<MenuLevelScreen>& type);

    engine::Ref<engine::SceneObject> Cover() const { return _cover; }
    const std::string& GetFrameAudioName() const { return _screenAudioName; }
    bool IsLevelEnabled() const { return _isEnabled; }
    void EnableLevel(bool value);
    /// Whether its buttons take presses. Elsewise the pointer passes through them, and they keep their look.
    void SetShown(bool shown) { _sign->SetBlocksRaycasts(shown); }

private:
    engine::Ref<engine::SceneObject> _cover;
    engine::Ref<engine::CanvasGroup> _sign;
    std::string _screenAudioName;
    bool _isEnabled = false;
};

/// Lets the player browse the levels' paintings one by one. All are open from the start, except the ending.
class Vesk2MenuGallery : public engine::Component {
public:
    static void Describe(engine::Type<Vesk2MenuGallery>& type);

    void GoToLastActiveLevel();
    /// For an index that has no painting, it only shows the panel.
    void GoToLevel(int index);
    void GoToNextLevel_UE() { GoToLevel(std::min(_indexInGallery + 1, LastIndex())); }
    void GoToPreviousLevel_UE() { GoToLevel(std::max(_indexInGallery - 1, 0)); }
    void EnableAllLevelsExceptEnding();

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    int LastIndex() const { return static_cast<int>(_paintings.size()) - 1; }

    /// In the order of the levels. Each has its camera among its descendants.
    std::vector<engine::Ref<MenuLevelScreen>> _paintings;
    int _indexInGallery = 0;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::SceneObject> _leftArrowGallery;
    engine::Ref<engine::SceneObject> _rightArrowGallery;
    // At either end these take the arrow's place.
    engine::Ref<engine::SceneObject> _exitGalleryButtonLeft;
    engine::Ref<engine::SceneObject> _exitGalleryButtonRight;
};
