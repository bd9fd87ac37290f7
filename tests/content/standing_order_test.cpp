#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/render/draw_order.h"
#include "engine/render/sorted.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/project_settings.h"
#include "engine/story/sorting_map.h"
#include "game/world/avatar/player.h"
#include "game/world/figures/agent_move_to_random_pos_2d.h"
#include "game/world/figures/patrol_path_2d.h"
#include "game/world/level/hole.h"
#include "game/world/level/level_manager.h"
#include "game/world/triggers/complete_level_trigger.h"
#include "tests/playthrough/floors.h"
#include "tests/playthrough/menu_visits.h"
#include "tests/playthrough/waiting.h"

#include <set>

namespace test {
namespace {

/// Below this a pixel is the soft edge of a stroke, not the thing itself.
constexpr float kSolid = 0.5F;
/// Where feet are this near the lowest point of a thing, either order may be right: a stone's flowers reach a little
/// lower than its foot, and a figure's toes a little lower than its heel.
constexpr float kLeeway = 0.15F;
/// Between the places where the avatar is put, and between the points of a picture that are compared with hers.
constexpr float kStep = 0.2F;
constexpr float kFineStep = 0.05F;

/// The solid pixels of a picture, in its object's units.
struct Picture {
    Ref<SpriteRenderer> renderer;
    std::vector<Vec2> solid;
};

/// What the renderer puts in one place of the drawing order, among the things of a painting. It may move.
struct Piece {
    std::string name;
    const Sorted* entry = nullptr;
    std::vector<Picture> pictures;
    /// How far below its own foot the ground is that it stands on, as for a gull on a rock.
    float raised = 0;
    /// Where it lies across some depth of the floor, as a wing flopped across a cloth, whose order is its back.
    std::optional<float> back;

    /// Where it is solid now, in world units.
    std::vector<Vec2> Points() const
    {
        std::vector<Vec2> points;
        for (const auto& [renderer, solid] : pictures)
            for (Vec2 local : solid)
                points.emplace_back(
                    renderer->Owner().TransformPoint({renderer->FlipX() ? -local.x : local.x, local.y, 0}));
        return points;
    }
    std::set<const Texture*> Textures() const
    {
        std::set<const Texture*> textures;
        for (const Picture& picture : pictures)
            textures.insert(picture.renderer->GetSprite().get());
        return textures;
    }
};

Rect AreaOf(const std::vector<Vec2>& points)
{
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

/// The outermost sorting group below the painting that holds the picture, or else the picture itself.
const Sorted& EntryOf(const SpriteRenderer& picture, const SceneObject& painting)
{
    const Sorted* entry = &picture;
    for (Ref<SceneObject> object = picture.Owner(); object && object.Get() != &painting; object = object->Parent())
        if (const Ref<SortingGroup> group = object->GetComponent<SortingGroup>())
            entry = group.Get();
    return *entry;
}

Picture SolidOf(const Ref<SpriteRenderer>& renderer)
{
    const Sprite& sprite = *renderer->GetSprite();
    const std::vector<Color> pixels = sprite.GetPixels();
    const Rect area = sprite.Area();
    const int stride = std::max(1, int(kFineStep * sprite.PixelsPerUnit()));
    Picture picture{renderer, {}};
    for (int y = 0; y < sprite.Height(); y += stride)
        for (int x = 0; x < sprite.Width(); x += stride)
            if (pixels[size_t(y) * sprite.Width() + x].a >= kSolid)
                picture.solid.push_back(area.Min() + (Vec2(x, y) + 0.5F) / Vec2(sprite.Size()) * area.Size());
    return picture;
}

bool CanBeMet(const SpriteRenderer& picture)
{
    // A tear is a hole in the canvas, and the portal out is drawn behind the avatar on purpose.
    return picture.IsEnabled() && picture.GetSprite() && picture.GetColor().a >= kSolid &&
           !picture.Owner().GetComponentInParent<Hole>() &&
           !picture.Owner().GetComponentInParent<Vesk2::CompleteLevelTrigger>();
}

/// How far below the piece's foot lies the foot of another piece that holds it up.
float RaiseOf(const Piece& piece, const std::vector<Piece>& all)
{
    const std::vector<Vec2> points = piece.Points();
    const Vec2 foot = *std::ranges::min_element(points, {}, &Vec2::y);
    float raised = 0;
    for (const Piece& other : all) {
        const std::vector<Vec2> others = other.Points();
        const auto holdsIt = [foot](Vec2 point) {
            return glm::distance(point, foot - Vec2(0, kFineStep)) < kFineStep * 1.5F;
        };
        if (&other != &piece && std::ranges::any_of(others, holdsIt))
            raised = std::max(raised, foot.y - AreaOf(others).y);
    }
    return raised;
}

/// Whether the thing keeps feet off the floor, as a giver or a barrier does, by an obstacle that its siblings hold.
bool HasFootprint(const Sorted& entry, const SceneObject& painting)
{
    const Ref<SceneObject> parent = entry.Owner().Parent();
    return parent.Get() != &painting && !parent->GetComponentsInChildren<NavMeshObstacle>().empty();
}

/// Where the sheet's y is the order, in the world: a painting's middle is at 450, and a unit is 100 of the sheet.
float HeightOfOrder(const SceneObject& painting, int order)
{
    constexpr float kMiddle = 450;
    constexpr float kSheetPerUnit = 100;
    return painting.TransformPoint({0, (kMiddle - float(order)) / kSheetPerUnit, 0}).y;
}

/// Everything drawn among the figures of the painting, as it stands now, but what is drawn before the whole floor.
std::vector<Piece> PiecesOf(const Painting& painting)
{
    const SortingMap& map = *painting.GetComponent<SortingMap>();
    const SpriteRenderer& base = *painting.GetComponent<SpriteRenderer>();
    const Sprite* sheet = base.GetSprite().get();
    const int front = map.OrderAt(base.WorldBounds().Min());
    std::map<const Sorted*, Piece> pieces;
    for (const Ref<SpriteRenderer>& renderer : painting.Owner().GetComponentsInChildren<SpriteRenderer>()) {
        if (renderer.Get() == &base || !CanBeMet(*renderer))
            continue;
        const Sorted& entry = EntryOf(*renderer, painting.Owner());
        Picture picture = SolidOf(renderer);
        // A part of the painting's own sheet belongs among the figures on whatever layer it was put; the marks and
        // badges over them are drawn above on purpose.
        const bool isAmongFigures = entry.SortingLayer() == ProjectSettings::Get().SortingLayer("Default") ||
                                    renderer->GetSprite()->SharesSheetWith(*sheet);
        if (!isAmongFigures || entry.SortingOrder() >= front || picture.solid.empty())
            continue;
        Piece& piece = pieces[&entry];
        piece.name = entry.Owner().Path();
        piece.entry = &entry;
        piece.pictures.push_back(std::move(picture));
    }
    std::vector<Piece> all;
    for (auto& [entry, piece] : pieces) {
        if (HasFootprint(*entry, painting.Owner()))
            piece.back = HeightOfOrder(painting.Owner(), entry->SortingOrder());
        all.push_back(std::move(piece));
    }
    for (Piece& piece : all)
        piece.raised = RaiseOf(piece, all);
    return all;
}

std::set<const Texture*> TexturesOfAvatar()
{
    std::set<const Texture*> textures;
    for (const Ref<SpriteRenderer>& picture :
         Vesk2::Player::instance()->Owner().GetComponentsInChildren<SpriteRenderer>())
        if (picture->IsEnabled() && picture->GetSprite())
            textures.insert(picture->GetSprite().get());
    return textures;
}

bool AvatarCovers(const std::vector<Vec2>& points)
{
    std::vector<Rect> areas;
    for (const Ref<SpriteRenderer>& picture :
         Vesk2::Player::instance()->Owner().GetComponentsInChildren<SpriteRenderer>()) {
        const Bounds bounds = picture->WorldBounds();
        areas.push_back(Rect::FromCorners(bounds.Min(), bounds.Max()));
    }
    return std::ranges::any_of(points, [&areas](Vec2 point) {
        return std::ranges::any_of(areas, [point](const Rect& area) { return area.Contains(point); });
    });
}

enum class Drawn { Behind, InFront, Across, Unseen };

std::string_view NameOf(Drawn drawn)
{
    constexpr std::array<std::string_view, 4> kNames{"behind", "in front", "across", "unseen"};
    return kNames[size_t(drawn)];
}

/// Where the renderer really puts the avatar against the piece, as the main camera sees them.
Drawn AvatarAgainst(const Piece& piece)
{
    DrawList list;
    DrawOrder::Get().Fill(list, View(*Camera::Main(), Camera::Main()->PixelRect()));
    const std::set<const Texture*> avatar = TexturesOfAvatar();
    const std::set<const Texture*> textures = piece.Textures();
    std::vector<size_t> ofAvatar;
    std::vector<size_t> ofPiece;
    for (size_t i = 0; i < list.Batches().size(); ++i) {
        const Texture* texture = list.Batches()[i].state.texture;
        if (avatar.contains(texture))
            ofAvatar.push_back(i);
        else if (textures.contains(texture))
            ofPiece.push_back(i);
    }
    if (ofAvatar.empty() || ofPiece.empty())
        return Drawn::Unseen;
    if (ofAvatar.back() < ofPiece.front())
        return Drawn::Behind;
    return ofAvatar.front() > ofPiece.back() ? Drawn::InFront : Drawn::Across;
}

/// Each level as it starts. The avatar is put on every stretch of floor behind and in front of each thing that she
/// can cover from there, and the renderer must draw her behind what stands lower and in front of what stands higher.
class StandingOrder : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        stage.Start(GetParam());
        ASSERT_TRUE(WaitForTurn(stage));
        // Bystanders stay where they are, so that each is met from every side.
        for (const Ref<AgentMoveToRandomPos2D>& wanderer : World::Get().FindComponents<AgentMoveToRandomPos2D>())
            wanderer->SetEnabled(false);
        for (const Ref<PatrolPath2D>& patrol : World::Get().FindComponents<PatrolPath2D>())
            patrol->SetEnabled(false);
    }

    void PutAvatar(Vec3 feet, const Painting& painting)
    {
        Vesk2::Player& avatar = *Vesk2::Player::instance();
        const bool arrives = Vesk2::LevelManager::FindActivePainting().Get() != &painting;
        avatar.Teleport(feet, false);
        stage.Step(2);
        if (arrives) {
            EXPECT_TRUE(WaitForTurn(stage));
            avatar.Teleport(feet, false);
            stage.Step(2);
        }
    }

    /// Says what is wrong where the avatar stands, if anything. Things that move are taken where they are now.
    std::optional<std::string> FaultFrom(Vec3 feet, const Piece& piece)
    {
        const std::vector<Vec2> points = piece.Points();
        const float foot = AreaOf(points).y;
        const bool isBehind = feet.y > std::max(foot, piece.back.value_or(foot)) + kLeeway;
        if ((!isBehind && feet.y > foot - piece.raised - kLeeway) || !AvatarCovers(points))
            return std::nullopt;
        Drawn drawn = AvatarAgainst(piece);
        if (drawn == Drawn::Unseen) {
            WaitForCamera(stage);
            drawn = AvatarAgainst(piece);
        }
        if (drawn == (isBehind ? Drawn::Behind : Drawn::InFront))
            return std::nullopt;
        return fmt::format(
            "{} is drawn {} from feet at {:.2f}, {:.2f}, where its foot is at {:.2f} (its order {}, hers {})",
            piece.name, NameOf(drawn), feet.x, feet.y, foot, piece.entry->SortingOrder(),
            Vesk2::Player::instance()->GetComponent<SortingGroup>()->SortingOrder());
    }

    /// The first fault on each side of the piece, with a picture of it.
    void Check(const Painting& painting, const Piece& piece)
    {
        const Rect area = AreaOf(piece.Points());
        const float floorEnd = painting.GetComponent<SpriteRenderer>()->WorldBounds().Min().y;
        std::optional<std::string> behind, inFront;
        for (float x = area.x - kStep; x <= area.Max().x + kStep; x += kStep) {
            for (float y = area.Max().y; y >= floorEnd; y -= kStep) {
                std::optional<std::string>& fault = y > area.y ? behind : inFront;
                const std::optional<Vec3> feet = NavMesh::SamplePosition({x, y, painting.Owner().Position().z}, 0.01F);
                if (fault || !feet)
                    continue;
                PutAvatar(*feet, painting);
                fault = FaultFrom(*feet, piece);
                if (fault) {
                    std::string name = "order_" + piece.name;
                    std::ranges::replace(name, '/', '_');
                    Stage::SaveShot(name);
                }
            }
        }
        EXPECT_FALSE(behind) << *behind;
        EXPECT_FALSE(inFront) << *inFront;
    }

    Stage stage;
};

TEST_P(StandingOrder, WhatStandsLowerOnTheFloorIsDrawnInFront)
{
    for (const Ref<Painting>& painting : World::Get().FindComponents<Painting>())
        if (painting->GetComponent<SortingMap>())
            for (const Piece& piece : PiecesOf(*painting))
                Check(*painting, piece);
}

INSTANTIATE_TEST_SUITE_P(Content, StandingOrder, testing::ValuesIn(kLevels), NameOfParameter);

} // namespace
} // namespace test
