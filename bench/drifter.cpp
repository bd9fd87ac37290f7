/*
 * Rebuilds the bare loop's drifting sprites from objects of the engine. Both sides take their
 * places from PlaceOfSprite, here scaled from pixels to world units. A main camera must exist
 * before anything is made, since the scale comes from it.
 */
#include "bench/drifter.h"

#include "bench/bare/bare_scene.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

using namespace engine;

namespace bench {
namespace {

float PixelsPerUnit()
{
    // With an orthographic size of 5, the 720 pixels span 10 units, which gives 72.
    return BareScene::kScreenHeight / (2 * Camera::Main()->OrthographicSize());
}

} // namespace

SceneObject& Drifter::MakeCrowd(int count, int side)
{
    const AssetRef<Sprite> sprite = MakePlainSprite(Vec2Int(side), 1, false);
    SceneObject& crowd = World::Get().CreateObject("Crowd");
    for (int index = 0; index < count; ++index) {
        SceneObject& object = World::Get().CreateObject("Drifter", crowd);
        object.AddComponent<SpriteRenderer>().SetSprite(sprite);
        auto& drifter = object.AddComponent<Drifter>();
        drifter._index = index;
        // Taken once, so a later change of the camera's size is not followed.
        drifter._unitsPerPixel = 1 / PixelsPerUnit();
    }
    return crowd;
}

void Drifter::OnUpdate()
{
    const auto [x, y] = BareScene::PlaceOfSprite(_index, static_cast<long>(Time::Frame()));
    Owner().SetLocalPosition(Vec3(x, y, 0) * _unitsPerPixel);
}

AssetRef<Sprite> MakePlainSprite(Vec2Int size, float shrinkage, bool isOpaque)
{
    // At 72 screen pixels per unit, a shrinkage of 2 gives the sprite 144, so that 2560 of its
    // pixels cover 1280 on the screen. The doubled braces are fmt's way to write single ones.
    const std::string fields =
        fmt::format("{{size: [{}, {}], pixelsPerUnit: {}, color: '{}', opaque: {}}}", size.x, size.y,
                    PixelsPerUnit() * shrinkage, isOpaque ? "#f2c9a0" : "#c0804080", isOpaque);
    auto sprite = MakeAsset<Sprite>();
    ReadAsset(TypeOf<Sprite>(), *sprite, ParseYaml(fields, "a plain sprite"), {});
    return sprite;
}

} // namespace bench
