#pragma once

#include "core/cameras/camera_ref.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/shared_variable.h"

/// A limp arm, simulated as a rope, whose hand follows the pointer. Without a shoulder its far end hangs free.
class Arm : public engine::Component {
public:
    /// A point of the rope in the arm's own space. Its velocity is the step from where it was.
    struct RopeSegment {
        engine::Vec2 posNow{0};
        engine::Vec2 posOld{0};
    };

    static void Describe(engine::Type<Arm>& type);

    engine::Ref<engine::SceneObject> Hand;
    /// The two points of the wrist, below the hand, that the rope leaves through.
    engine::Ref<engine::SceneObject> HandBase;
    engine::Ref<engine::SceneObject> HandBase2;
    engine::Ref<engine::SceneObject> Shoulder;

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    engine::Vec3 LocalPlaceOf(const engine::SceneObject& object) const;
    void MoveHand();
    void Integrate();
    void Constrain();
    void RelaxLinks();
    void Draw();

    engine::Ref<engine::LineRenderer> _lineRenderer;
    /// From the wrist to the shoulder.
    std::vector<RopeSegment> ropeSegments;
    float ropeSegLen = 0.25F;
    int nrOfSegments = 35;
    int _constraintSimulationIterations = 50;
    engine::Vec2 _gravity{0, -1.5F};
    engine::Ref<engine::Camera> _cam;
    engine::AssetRef<CameraRef> _camRef;
    engine::AssetRef<engine::FloatVariable> _camDistanceToPainting;
};
