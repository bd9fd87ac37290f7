#pragma once

#include "engine/scene/object_template.h"
#include "engine/ui/text.h"
#include "minigames/spotdifference/difference.h"

/// Circles each difference that is tapped, counts down the rest, and reports the win when none is left.
class SpotTheDifferenceManager : public engine::Component {
public:
    static void Describe(engine::Type<SpotTheDifferenceManager>& type);

    /// Nothing happens for one that is already found.
    void OnDifferenceSpotted(int index);
    void AnimatedDrawCircle(engine::Vec3 childPosition);
    void UpdateDifferenceCounter();
    bool CheckIfAllDifferenceFound() const { return DifferencesLeft() == 0; }
    /// Only the first call counts.
    void CompleteGame();
    /// Leaves the counter as it is until the next find.
    void ResetMiniGame();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    int DifferencesLeft() const;

    engine::AssetRef<engine::ObjectTemplate> _differenceFoundMarkerTemplate;
    engine::Ref<engine::Text> _differenceCounter;
    std::vector<engine::Ref<SpotTheDifference_Difference>> _differences;
    std::vector<engine::Ref<engine::SceneObject>> _circles;
    bool _isComplete = false;
};
