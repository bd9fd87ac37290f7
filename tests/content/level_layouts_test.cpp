/*
 * Checks that the layout of each level lets a player get everywhere and tap everything. The
 * LevelLayout fixture starts a level and opens it completely; its tests then compare walkable
 * places with markers and triggers, measure how much of a hidden object takes a tap, and look at
 * the drawing order near the exit. The Tears tests stand apart, since one of them compares all
 * levels with each other and the other needs a level in its normal state.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sorted.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_loader.h"
#include "game/flow/game_manager.h"
#include "game/quests/hidden_object.h"
#include "game/quests/ho_quest.h"
#include "game/world/avatar/player.h"
#include "game/world/level/hole.h"
#include "game/world/level/marker.h"
#include "game/world/level/outro_door.h"
#include "game/world/triggers/action_triggers.h"
#include "game/world/triggers/complete_level_trigger.h"
#include "tests/playthrough/aiming.h"
#include "tests/playthrough/floors.h"
#include "tests/playthrough/menu_visits.h"
#include "tests/playthrough/waiting.h"
#include "tests/support/feed.h"

#include <set>

namespace test {
namespace {

// The side of a square: an object needs 44 times 44, or 1936, tappable pixels, and in the test of
// the objects at rest also 44 on its shorter side.
constexpr float kFingerPixels = 44;
/// The avatar is put on the floor that is nearest to a marker, which must not be noticeably elsewhere.
constexpr float kMarkerLeeway = 0.75F;

// Includes inactive objects, because much of a level is hidden until the player has got that far.
template <class T>
std::vector<Ref<T>> Every()
{
    return World::Get().FindComponents<T>(Search::IncludeInactive);
}

// Activates the owner of each component and all of its parents, since an object under an inactive
// parent stays out of the world however it is set itself.
template <class... Types>
void RevealEvery()
{
    const auto reveal = [](const auto& components) {
        for (const auto& component : components)
            for (Ref<SceneObject> object = component->Owner(); object; object = object->Parent())
                object->SetActive(true);
    };
    (reveal(Every<Types>()), ...);
}

/// A level with every way open at once, so that one run tells all that is wrong with its layout.
class LevelLayout : public testing::TestWithParam<std::string> {
protected:
    // The order matters: the level gets a second to set itself up, and only then are its doors and
    // triggers forced open, so that its own start does not hide them again. A level without a
    // painting fails here, and the test body does not run.
    void SetUp() override
    {
        stage.Start(GetParam());
        ASSERT_FALSE(Every<Painting>().empty());
        Wait(stage, 1);
        for (const Ref<OutroDoor>& door : Every<OutroDoor>())
            door->Appear(false);
        RevealEvery<NavMeshSurface, Marker, Vesk2::ScreenTransitionTrigger, Vesk2::CompleteLevelTrigger,
                    Vesk2::ActionListTrigger, Vesk2::PlayerOverheadButtonTrigger>();
        // Only the component is switched off, so that it no longer cuts the floor while its object
        // stays in place.
        for (const Ref<NavMeshObstacle>& obstacle : Every<NavMeshObstacle>())
            obstacle->SetEnabled(false);
    }

    /// An authored button may take the avatar to any marker.
    static std::vector<Place> Places()
    {
        std::vector<Place> places = ReachablePlaces();
        // With either kind of trigger in the level, every marker becomes a place to start from, so
        // a spot to which only a button leads counts as reached.
        if (!Every<Vesk2::ActionListTrigger>().empty() || !Every<Vesk2::PlayerOverheadButtonTrigger>().empty())
            for (const Ref<Marker>& marker : Every<Marker>())
                places.push_back({PaintingOf(*marker), marker->Position(), nullptr});
        return places;
    }

    /// How many square pixels of the object take a tap while the avatar stands as near to it as it can.
    float TappablePixelsOf(const HiddenObject& object)
    {
        // The area is sampled by 12 by 12 rays, and each that hits stands for one cell. An object
        // of 120 by 96 pixels has cells of 10 by 8, so 25 hits make 2000 square pixels and are
        // enough, while 24 make 1920 and are not.
        constexpr int kRaysAcross = 12;
        Vesk2::Player::instance()->Teleport(object.Owner());
        // The area on the screen depends on where the camera is, so it may be measured only once
        // the avatar and the camera have come to rest.
        WaitForTurn(stage);
        WaitForCamera(stage);
        // The icons above the avatar could lie over the object and take its taps.
        Vesk2::GameManager::instance()->HideOverheadIcons();
        // Stays on when the function returns; the callers switch it off again, so that this object
        // does not take taps in front of the next.
        object.SetTappable(true);
        const Vec2 cell = ScreenAreaOf(object.Owner()).Size() / float(kRaysAcross);
        return static_cast<float>(TapPointsOf(object.Owner(), kRaysAcross).size()) * cell.x * cell.y;
    }

    Stage stage;
};

TEST_P(LevelLayout, EveryMarkerAndTriggerCanBeReached)
{
    const std::vector<Place> places = Places();
    // One place from which the way is open is enough; the avatar need not be able to walk there
    // from all of them.
    const auto fromSomePlace = [&places](const auto& isReached) {
        return std::any_of(places.begin(), places.end(), [&](const Place& place) { return isReached(place.feet); });
    };
    for (const Ref<Marker>& marker : Every<Marker>()) {
        // Without a floor near the marker the first check reports it, and `!floor` keeps the
        // second from reading an empty position.
        const std::optional<Vec3> floor = NavMesh::SamplePosition(marker->Position(), kMarkerLeeway);
        EXPECT_TRUE(floor) << marker->Owner().Path() << " is off the floor";
        EXPECT_TRUE(!floor || fromSomePlace([&floor](Vec3 feet) { return CanWalk(feet, *floor); }))
            << "no way leads to " << marker->Owner().Path();
    }
    for (const Ref<Component>& trigger : ButtonTriggers())
        EXPECT_TRUE(fromSomePlace([&trigger](Vec3 feet) { return CanEnter(*trigger, feet); }))
            << "no way leads into " << trigger->Owner().Path();
}

TEST_P(LevelLayout, EveryHiddenObjectHasOneQuestAndRoomForAFinger)
{
    const std::vector<Ref<HOQuest>> quests = Every<HOQuest>();
    for (const Ref<HOQuest>& quest : quests)
        EXPECT_GT(quest->InitialCount(), 0) << quest->Owner().Path() << " has nothing to find";
    RevealEvery<HiddenObject>();
    // One wide and one squarer window, because the picture is scaled and covered differently in
    // each.
    for (const Vec2Int window : {Vec2Int(1280, 720), Vec2Int(1280, 960)}) {
        Feed::Resize(window);
        for (const Ref<HiddenObject>& object : Every<HiddenObject>()) {
            SCOPED_TRACE(fmt::format("{} at {} by {}", object->Owner().Path(), window.x, window.y));
            // An object whose type no quest asks for can never be counted, and one that two quests
            // ask for would count twice.
            const auto seeksIt = [&object](const Ref<HOQuest>& quest) { return quest->Kind() == object->Type(); };
            EXPECT_EQ(std::count_if(quests.begin(), quests.end(), seeksIt), 1);
            EXPECT_GE(TappablePixelsOf(*object), kFingerPixels * kFingerPixels) << WhatCovers(object->Owner());
            const Rect area = ScreenAreaOf(object->Owner());
            // The area alone would let a thin strip pass: 20 by 200 pixels make 4000 but leave
            // only 20 for the finger.
            EXPECT_GE(std::min(area.width, area.height), kFingerPixels);
            object->SetTappable(false);
        }
    }
}

TEST_P(LevelLayout, AMovingHiddenObjectKeepsRoomForAFingerAllAlongItsWay)
{
    RevealEvery<HiddenObject>();
    Feed::Resize({1280, 720});
    // Notes where each object starts, so that after a second those that have moved can be told
    // from those at rest, which the loop skips.
    std::vector<std::pair<Ref<HiddenObject>, Vec3>> objects;
    for (const Ref<HiddenObject>& object : Every<HiddenObject>())
        objects.emplace_back(object, object->Owner().Position());
    Wait(stage, 1);
    for (const auto& [object, start] : objects) {
        if (glm::distance(object->Owner().Position(), start) < 0.01F)
            continue;
        // Four samples, at least two seconds apart, catch the object at different points of its
        // way.
        for (int moment = 0; moment < 4; ++moment) {
            Wait(stage, 2);
            SCOPED_TRACE(fmt::format("{} at {}", object->Owner().Path(), object->Owner().Position().x));
            EXPECT_GE(TappablePixelsOf(*object), kFingerPixels * kFingerPixels) << WhatCovers(object->Owner());
        }
        object->SetTappable(false);
    }
}

TEST_P(LevelLayout, TheAvatarIsDrawnBeforeThePortalAnywhereInThePlaceToLeaveFrom)
{
    const Sorted& avatar = *Vesk2::Player::instance()->Owner().GetComponent<SortingGroup>();
    for (const Ref<Vesk2::CompleteLevelTrigger>& exit : Every<Vesk2::CompleteLevelTrigger>()) {
        const BoxCollider2D& box = *exit->Owner().GetComponent<BoxCollider2D>();
        const Sorted& portal = *exit->Owner().GetComponentInChildren<SortingGroup>();
        for (const float across : {-0.4F, 0.0F, 0.4F}) {
            // A point on the upper edge of the box, drawn in by 0.05 so that it still lies inside.
            // For a box of 2 by 1 around its own origin, 0.4 across gives (0.8, 0.45), which
            // TransformPoint then carries into the world.
            const Vec2 back = box.Offset() + box.Size() * Vec2(across, 0.5F) - Vec2(0, 0.05F);
            const Vec3 feet = exit->Owner().TransformPoint({back, 0});
            Vesk2::Player::instance()->Teleport(feet, false);
            // The sorting order follows the avatar's position, so it is given time to catch up
            // with the teleport.
            Wait(stage, 0.2F);
            SCOPED_TRACE(fmt::format("{} from {}, {}", exit->Owner().Path(), feet.x, feet.y));
            EXPECT_GT(avatar.SortingOrder(), portal.SortingOrder());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, LevelLayout, testing::ValuesIn(kLevels), NameOfParameter);

TEST(Tears, NoTwoAskForTheSamePuzzles)
{
    Stage stage;
    stage.Start("StartMenu");
    // Kept across all levels, so a number may appear only once in the whole game and not just once
    // in a level.
    std::set<int> taken;
    for (const std::string& level : kLevels) {
        ASSERT_TRUE(SceneLoader::Get().LoadNow(level));
        for (const Ref<Hole>& tear : Every<Hole>())
            EXPECT_TRUE(taken.insert(tear->OspNiveau()).second) << level << ": " << tear->Owner().Path();
    }
    EXPECT_FALSE(taken.empty());
}

TEST(Tears, OneHighOnAWallIsOfferedFromTheFloorBeneathAllOfIt)
{
    Stage stage;
    stage.Start("StillLife");
    WaitForTurn(stage);
    const SceneObject& offer = Stage::Object("OverheadUI/FixHole");
    for (const std::string tear : {"Shore/Tear/Hole", "Study/WindowTear/Hole"}) {
        const Bounds picture = Stage::Get<SpriteRenderer>(tear).WorldBounds();
        // Left edge, middle and right edge of the picture: the offer has to appear beneath the
        // full width of the tear and not only under its centre.
        for (const float x : {picture.Min().x, picture.center.x, picture.Max().x}) {
            Vesk2::Player::instance()->Teleport({x, -3.2F, 0}, true);
            Wait(stage, 0.5F);
            EXPECT_TRUE(offer.IsActiveInHierarchy()) << tear << " from " << x;
        }
    }
}

} // namespace
} // namespace test
