#pragma once

#include "core/foundation/scene_singleton.h"
#include "engine/input/input_action.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/material.h"
#include "engine/story/sorting_map.h"
#include "game/world/avatar/screen_transition.h"

namespace Vesk2 {

/// The figure that the player leads: its place, its size and pace in the depth of a painting, and who controls it.
class Player : public SceneSingleton<Player> {
public:
    static void Describe(engine::Type<Player>& type);

    /// Whether the component, usually a collider, is on the avatar or below it.
    static bool Owns(const engine::Component& component);

    engine::NavMeshAgent& Agent() const { return *_agent; }
    engine::SceneObject& Transform() const { return Owner(); }

    /// When asked to snap and there is no floor near, the avatar stays where it is.
    void Teleport(engine::Vec3 position, bool destinationOnNavMesh);
    void Teleport(engine::SceneObject& place) { Teleport(place.Position(), true); }
    /// Slides along a straight line. Only a snapped move takes the ease and plays the walk.
    void MoveToIgnoreNavmesh(engine::Vec3 position, float duration, bool destinationOnNavMesh, engine::Ease ease);

    bool CanControl() const { return _canControl; }
    void SetCanControl(bool canControl);
    void ToggleControl() { SetCanControl(!_canControl); }

    /// An empty map changes nothing.
    void UpdateSortingMap(engine::Ref<engine::SortingMap> map);
    void UpdateScale();
    void UpdateSpeed();
    void UpdateRotation();

    void DoScreenTransition(ScreenTransition transition);
    void DoScreenTransition_UE(Marker& destination);

protected:
    void OnCreated() override;
    void OnEnabled() override { _teleport.Enable(); }
    void OnUpdate() override;
    void OnDisabled() override { _teleport.Disable(); }

private:
    void Debug_TeleportToMouse();
    engine::Routine DoScreenTransitionRoutine(ScreenTransition transition);
    void StepBehind(const Marker& destination);
    void EndScreenTransition(const std::function<void()>& onEnd);

    engine::Ref<engine::NavMeshAgent> _agent;
    bool _canControl = true;
    engine::InputAction _teleport;
    engine::Vec3 _originalScale{1};
    engine::Ref<engine::SortingMapFollower> _followSortingMap;
    engine::AssetRef<engine::Material> _boilMaterial;
    float _boilAmplitudeAtSizeOne = 0;
};

} // namespace Vesk2
