/*
 * Makes a sprite from a baked picture's name and its description file, and leaves the pixels to
 * the texture it derives from.
 */
#include "engine/render/sprite.h"

#include "engine/scene/content_files.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

std::string_view FolderOf(std::string_view name)
{
    // "hero/arm" gives "hero". Without a slash, `rfind` gives `npos` and the whole name comes
    // back.
    return name.substr(0, name.rfind('/'));
}

} // namespace

void Sprite::Describe(Type<Sprite>& type)
{
    type.Base<Texture>()
        .Field("pixelsPerUnit", &Sprite::_pixelsPerUnit)
        .Field("pivot", &Sprite::_pivot)
        .Field("border", &Sprite::_border)
        .Field("place", &Sprite::_place)
        .Field("order", &Sprite::_order);
}

AssetRef<Sprite> Sprite::Load(const std::string& name)
{
    auto sprite = MakeAsset<Sprite>();
    sprite->UsePicture(name);
    ReadAsset(TypeOf<Sprite>(), *sprite, ContentFiles::Get().ReadYaml(name + ".sprite"), {});
    return sprite;
}

bool Sprite::SharesSheetWith(const Sprite& other) const
{
    return FolderOf(Name()) == FolderOf(other.Name());
}

void Sprite::OnLoaded()
{
    Texture::OnLoaded();
    // The negated test catches NaN too. The 1 is stored before throwing, since `WorldSize` divides
    // by this value.
    if (!(_pixelsPerUnit > 0)) {
        _pixelsPerUnit = 1;
        throw std::runtime_error("pixelsPerUnit must be above 0");
    }
}

} // namespace engine
