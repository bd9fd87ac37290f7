/*
 * Simulates the arm as a chain of points in the owner's local space and draws it as a line. Each
 * update first moves the hand to the pointer, then lets the points fall and swing, then pulls them
 * back to their anchors and link lengths, and finally draws them. The hand has to move first,
 * because the wrist anchors are measured after it.
 */
#include "game/world/behaviours/arm.h"

#include "engine/base/time.h"
#include "engine/input/polling.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace {

/// The two that the wrist holds.
constexpr int kFewestSegments = 2;
/// How far in front of the painting the hand hovers.
constexpr float kHandClearance = 2;

} // namespace

void Arm::Describe(Type<Arm>& type)
{
    type.Field("_lineRenderer", &Arm::_lineRenderer)
        .Field("ropeSegLen", &Arm::ropeSegLen)
        .Field("nrOfSegments", &Arm::nrOfSegments)
        .Field("_constraintSimulationIterations", &Arm::_constraintSimulationIterations)
        .Field("_gravity", &Arm::_gravity)
        .Field("_cam", &Arm::_cam)
        .Field("_camRef", &Arm::_camRef)
        .Field("_camDistanceToPainting", &Arm::_camDistanceToPainting)
        .Field("Hand", &Arm::Hand)
        .Field("HandBase", &Arm::HandBase)
        .Field("HandBase2", &Arm::HandBase2)
        .Field("Shoulder", &Arm::Shoulder);
}

void Arm::OnStarted()
{
    if (_camRef)
        _cam = _camRef->cam;
    const Vec2 wrist = LocalPlaceOf(*HandBase);
    // Lays the rope straight down from the wrist, at rest. At least two points are needed, since
    // the code below uses the first two without asking.
    for (int i = 0; i < std::max(nrOfSegments, kFewestSegments); ++i) {
        const Vec2 point = wrist - Vec2(0, static_cast<float>(i) * ropeSegLen);
        ropeSegments.push_back({point, point});
    }
}

void Arm::OnUpdate()
{
    if (ropeSegments.empty())
        return;
    if (Hand)
        MoveHand();
    Integrate();
    Constrain();
    Draw();
}

Vec3 Arm::LocalPlaceOf(const SceneObject& object) const
{
    return Owner().InverseTransformPoint(object.Position());
}

// Turns the hand along the first link as the previous update left it. For a rope hanging straight
// down, the reach is (0, 1) and the angle 90 degrees.
void Arm::MoveHand()
{
    const float depth = _camDistanceToPainting->Value() - kHandClearance;
    Hand->SetPosition(_cam->ScreenToWorldPoint({Poll::PointerPosition(), depth}));
    const Vec2 reach = NormalizedOrZero(ropeSegments[0].posNow - ropeSegments[1].posNow);
    const float degrees = glm::degrees(std::atan2(reach.y, reach.x));
    Hand->SetRotation(LookRotation(_cam->Owner().Forward()) * AngleAxis(degrees, kForward));
}

void Arm::Integrate()
{
    // The first point is left out, as it is pinned to the wrist. Constrain changes posNow alone,
    // so its corrections count as velocity in the next update.
    for (auto& [posNow, posOld] : std::span(ropeSegments).subspan(1)) {
        const Vec2 velocity = posNow - std::exchange(posOld, posNow);
        posNow += velocity + _gravity * Time::kFixedDelta;
    }
}

void Arm::Constrain()
{
    const Vec2 wrist = LocalPlaceOf(*HandBase);
    const Vec2 forearm = LocalPlaceOf(*HandBase2);
    const Vec2 shoulder = Shoulder ? Vec2(LocalPlaceOf(*Shoulder)) : Vec2(0);
    // Relaxing shifts the pinned points too, so they are put back at the start of each pass. More
    // passes make a stiffer rope. With only two points, the shoulder overrides the forearm.
    for (int pass = 0; pass < _constraintSimulationIterations; ++pass) {
        ropeSegments[0].posNow = wrist;
        ropeSegments[1].posNow = forearm;
        if (Shoulder)
            ropeSegments.back().posNow = shoulder;
        RelaxLinks();
    }
}

// Goes from wrist to far end, and each link starts from what the one before it has changed, which
// is why one pass is not enough.
void Arm::RelaxLinks()
{
    for (size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
        Vec2& near = ropeSegments[i].posNow;
        Vec2& far = ropeSegments[i + 1].posNow;
        // Positive when the link is too long, negative when it is too short. For points at y = 0
        // and y = -0.45 and a length of 0.25, the pull is 0.2 upward; halved, it gives -0.1 and
        // -0.35. Points that coincide have no direction and stay put.
        const Vec2 pull = NormalizedOrZero(near - far) * (glm::distance(near, far) - ropeSegLen);
        // The wrist does not give.
        const float nearShare = i == 0 ? 0 : 0.5F;
        near -= pull * nearShare;
        far += pull * (1 - nearShare);
    }
}

void Arm::Draw()
{
    // The simulation is flat, so the whole line takes the hand's depth.
    const float depth = Hand ? LocalPlaceOf(*Hand).z : 0;
    _lineRenderer->SetPositionCount(static_cast<int>(ropeSegments.size()));
    for (size_t i = 0; i < ropeSegments.size(); ++i)
        _lineRenderer->SetPosition(static_cast<int>(i), {ropeSegments[i].posNow, depth});
}
