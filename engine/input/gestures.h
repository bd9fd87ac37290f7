#pragma once

#include "engine/input/touchscreen.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {

using FingerList = std::span<const Ref<Finger>>;

/// What several fingers do together.
namespace Gesture {

/// None without fingers.
std::optional<Vec2> ScreenCenter(FingerList fingers);
/// Their spread in the last frame over their spread now: below 1 as they part, and 1 without a spread.
float PinchRatio(FingerList fingers);

} // namespace Gesture

/// Makes the finger filters on its object deaf while it is not selected.
class FingerSelectable : public Component {
public:
    static void Describe(Type<FingerSelectable>& type);

    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected) { _isSelected = selected; }

private:
    bool _isSelected = false;
};

/// An authored choice of the fingers that a component reacts to.
class FingerFilter {
public:
    enum class Source { AllFingers, AddedFingers };

    static void Describe(Type<FingerFilter>& type);

    /// Takes the object's selectable as the required one, unless it has one already.
    void UpdateRequiredSelectable(const SceneObject& object);

    /// An added finger drops out by itself when it lifts.
    void AddFinger(Finger& finger);
    void RemoveFinger(Finger& finger) { std::erase(_added, Ref(finger)); }
    void RemoveAllFingers() { _added.clear(); }

    /// Those that are down and pass. Good until the next call.
    FingerList Fingers();

private:
    void Consider(Finger& finger);
    void ConsiderMouse();

    Source _source = Source::AllFingers;
    bool _ignoreStartedOverInterface = true;
    /// The mouse counts as a finger for as long as its right button is held.
    bool _rightButtonIsFinger = false;
    /// 0 for any number.
    int _requiredFingerCount = 0;
    Ref<FingerSelectable> _requiredSelectable;
    std::vector<Ref<Finger>> _added;
    std::vector<Ref<Finger>> _passed;
    std::unique_ptr<Finger> _mouseFinger = std::make_unique<Finger>();
};

} // namespace engine
