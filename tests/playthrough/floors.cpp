/*
 * Answers where the player can stand and go, using the navigation mesh for floors and colliders
 * for triggers. A trigger is sampled on a grid, and the samples that lie on floor inside it become
 * the spots to walk to. Building on that, a search through the passages lists the places that can
 * be reached, each with the first passage on the way. Nothing is moved or cached, so the results
 * hold only for the scene as it is at the call.
 */
#include "tests/playthrough/floors.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider_2d.h"
#include "game/world/avatar/player.h"
#include "game/world/level/hole.h"
#include "game/world/level/level_manager.h"
#include "game/world/level/marker.h"
#include "game/world/triggers/action_triggers.h"
#include "game/world/triggers/complete_level_trigger.h"

namespace test {
namespace {

using Vesk2::ScreenTransitionTrigger;

constexpr float kSpotSpacing = 0.25F;
constexpr float kSamePoint = 0.05F;
/// As far as the game looks for the floor.
constexpr float kSnappingDistance = 10;

// Searches type by type, in the order given, and puts all matches into one list of plain component
// references.
template <class... Types>
std::vector<Ref<Component>> FindAll()
{
    std::vector<Ref<Component>> all;
    const auto append = [&all](const auto& matches) {
        for (const auto& match : matches)
            all.emplace_back(*match);
    };
    (append(World::Get().FindComponents<Types>()), ...);
    return all;
}

std::vector<Vec3> FloorIn(const Component& trigger, float depth)
{
    const Bounds bounds = trigger.GetComponent<ColliderBase>()->WorldBounds();
    // The conversion drops the fraction, so the grid stays within the bounds. Extents of 1 by 0.6
    // give a reach of 4 and 2, hence 9 columns by 5 rows; a very small trigger still gets its
    // centre.
    const Vec2Int reach(Vec2(bounds.extents) / kSpotSpacing);
    std::vector<Vec3> spots;
    for (int row = -reach.y; row <= reach.y; ++row) {
        for (int column = -reach.x; column <= reach.x; ++column) {
            const Vec3 point(Vec2(bounds.center) + Vec2(column, row) * kSpotSpacing, depth);
            const std::optional<Vec3> spot = NavMesh::SamplePosition(point, kSpotSpacing);
            // Sampling may shift the point to floor beside the trigger, so the shifted spot is
            // tested again.
            if (spot && Holds(trigger, *spot))
                spots.push_back(*spot);
        }
    }
    // Nearest to the middle first. The callers only remove spots, so this order reaches those who
    // walk to them.
    std::stable_sort(spots.begin(), spots.end(), [&bounds](Vec3 a, Vec3 b) {
        return glm::distance(a, bounds.center) < glm::distance(b, bounds.center);
    });
    return spots;
}

} // namespace

Vec3 Feet()
{
    return Vesk2::Player::instance()->Owner().Position();
}

Ref<Painting> PaintingOf(const Component& component)
{
    return component.Owner().GetComponentInParent<Painting>(Search::IncludeInactive);
}

bool CanWalk(Vec3 from, Vec3 to)
{
    const std::vector<Vec3> corners = NavMesh::CalculatePath(from, to);
    // A path may end short of its goal, so only its last corner tells whether the goal is reached.
    // With no corners the start is compared instead, so a point where one already stands counts as
    // walkable.
    return glm::distance(corners.empty() ? from : corners.back(), to) < kSamePoint;
}

bool Holds(const Component& trigger, Vec3 point)
{
    // A 2D collider is asked for its exact shape; any other is taken as its bounding box seen from
    // the front, without regard to depth.
    if (const Ref<Collider2D> area = trigger.GetComponent<Collider2D>())
        return area->OverlapPoint(point);
    const Bounds bounds = trigger.GetComponent<ColliderBase>()->WorldBounds();
    return Rect::FromCorners(bounds.Min(), bounds.Max()).Contains(point);
}

std::vector<Ref<Component>> ButtonTriggers()
{
    return FindAll<ScreenTransitionTrigger, Hole, Vesk2::CompleteLevelTrigger, Vesk2::ActionListTrigger,
                   Vesk2::PlayerOverheadButtonTrigger>();
}

std::vector<Vec3> SpotsIn(const Component& trigger, Vec3 from)
{
    std::vector<Vec3> spots = FloorIn(trigger, from.z);
    std::erase_if(spots, [from](Vec3 spot) { return !CanWalk(from, spot); });
    std::vector<Ref<Component>> others = ButtonTriggers();
    std::erase_if(others, [&trigger](const Ref<Component>& other) { return other.Get() == &trigger; });
    // Spots inside another button trigger are avoided, so that the walk ends where only this
    // trigger is met. If they are all shared, a shared one is better than none.
    std::vector<Vec3> unshared = spots;
    for (const Ref<Component>& other : others)
        std::erase_if(unshared, [&other](Vec3 spot) { return Holds(*other, spot); });
    return unshared.empty() ? spots : unshared;
}

bool CanEnter(const Component& trigger, Vec3 from)
{
    const std::vector<Vec3> spots = FloorIn(trigger, from.z);
    return std::any_of(spots.begin(), spots.end(), [from](Vec3 spot) { return CanWalk(from, spot); });
}

std::vector<Place> ReachablePlaces()
{
    // The search goes breadth first from where the player stands, so places come in order of the
    // number of passages. The first has no passage, which tells Choose that a chore there can be
    // done directly.
    std::vector<Place> places{{Vesk2::LevelManager::FindActivePainting(), Feet(), nullptr}};
    std::vector<Ref<ScreenTransitionTrigger>> untaken = World::Get().FindComponents<ScreenTransitionTrigger>();
    for (size_t i = 0; i < places.size(); ++i) {
        // A copy, because adding to the list below may move its elements.
        const Place here = places[i];
        for (Ref<ScreenTransitionTrigger>& passage : untaken) {
            if (!passage || PaintingOf(*passage) != here.painting || !CanEnter(*passage, here.feet))
                continue;
            const Marker& marker = *passage->PlayerDestination();
            // The marker may hover beside the floor, so the feet are put on the nearest floor
            // found; if there is none, the marker's own position is used.
            const Vec3 feet = NavMesh::SamplePosition(marker.Position(), kSnappingDistance).value_or(marker.Position());
            // The first passage is handed on: if p leads from A to B and q from B to C, then C
            // carries p, the one to take now.
            places.push_back({PaintingOf(marker), feet, i == 0 ? passage : here.firstPassage});
            // Each passage is used once, which ends the search even when passages lead in a
            // circle. A painting may still be listed twice, with feet at different entrances.
            passage = nullptr;
        }
    }
    return places;
}

} // namespace test
