#include "game/world/level/step_aside.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/avatar/player.h"

using namespace engine;

namespace {

/// The game manager takes two frames to put the avatar back.
constexpr int kFramesToWait = 3;
constexpr float kAvatarHalfWidth = 0.45F;
constexpr float kAvatarHeight = 1.7F;
/// The steps to the right that are tried, shortest first.
constexpr float kSteps[]{-0.6F, 0.6F, -1.1F, 1.1F, -1.6F, 1.6F, -2.2F, 2.2F};

bool Covers(Vec3 feet, const Bounds& picture)
{
    return std::abs(feet.x - picture.center.x) < picture.extents.x + kAvatarHalfWidth && feet.y < picture.Max().y &&
           feet.y + kAvatarHeight > picture.center.y;
}

} // namespace

void StepAside::Describe(Type<StepAside>& type)
{
    type.Field("_objects", &StepAside::_objects);
}

Routine StepAside::MakeRoom() const
{
    for (int frame = 0; frame < kFramesToWait; ++frame)
        co_await EndOfFrame();

    Vesk2::Player& avatar = *Vesk2::Player::instance();
    const Vec3 feet = avatar.Owner().Position();
    if (!CoversAnything(feet))
        co_return;
    for (const float step : kSteps) {
        // By way of a path, so that she never ends up beyond a barrier.
        const std::vector<Vec3> way = NavMesh::CalculatePath(feet, feet + kRight * step);
        if (!way.empty() && !CoversAnything(way.back())) {
            avatar.Teleport(way.back(), false);
            co_return;
        }
    }
}

bool StepAside::CoversAnything(Vec3 feet) const
{
    return std::ranges::any_of(_objects, [feet](const Ref<SceneObject>& object) {
        const Ref<SpriteRenderer> picture = object ? object->GetComponentInChildren<SpriteRenderer>() : nullptr;
        return picture && Covers(feet, picture->WorldBounds());
    });
}
