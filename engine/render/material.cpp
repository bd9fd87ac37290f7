/*
 * Gives a shader's properties their values, from content or from code. A material starts with a
 * copy of its shader's defaults, and those decide which properties exist and of what kind, so
 * content can only fill in what the shader declares. UseShader replaces the whole set of values,
 * which means that a shader has to be in place before properties are set. The colour, blend and
 * depth getters read these same values by well-known names.
 */
#include "engine/render/material.h"

#include "engine/base/per_run.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

const PropertyId kColor("_Color");
const PropertyId kBaseColor("_BaseColor");
const PropertyId kMainTexture("_MainTex");
const PropertyId kDestinationBlend("_DstBlend");
const PropertyId kDepthWrite("_ZWrite");

struct Shared {
    AssetRef<Material> plain = MakeAsset<Material>();
};

/// The shader's declaration says what kind of value is expected.
void ReadProperty(Material& material, const DataNode& entry, const ReadContext& context)
{
    const PropertyId id(entry.key);
    if (material.HasTexture(id))
        material.SetTexture(id, Read<AssetRef<Texture>>(entry, context));
    else if (material.HasFloat(id))
        material.SetFloat(id, Read<float>(entry));
    else if (material.HasInt(id))
        material.SetInt(id, Read<int>(entry));
    else if (!material.HasVector(id))
        throw ContentError(entry, fmt::format("{} has no such property", material.GetShader()->Name()));
    else if (entry.text.starts_with('#'))
        material.SetColor(id, Read<Color>(entry));
    else {
        // Starts from the present value, so a component that the reader leaves alone keeps it.
        Vec4 vector = material.GetVector(id);
        ReadValue(vector, entry, context);
        material.SetVector(id, vector);
    }
}

} // namespace

void Material::Describe(Type<Material>& type)
{
    type.Property("shader", &Material::GetShader, &Material::UseShader)
        .CustomField("properties",
                     [](Material& self, const DataNode& node, const ReadContext& context) {
                         for (const DataNode& entry : node.AsMap())
                             ReportMistakes(entry, [&] { ReadProperty(self, entry, context); });
                     })
        .Field("keywords", &Material::_keywords)
        .Field("renderQueue", &Material::_renderQueue);
}

Material::Material() : Material(Shader::Find("Sprite")) {}

Material::Material(AssetRef<Shader> shader)
{
    UseShader(std::move(shader));
}

// A new Renderer has this one in its first slot, so changing it shows on everything that still
// uses it.
const AssetRef<Material>& Material::Default()
{
    return PerRun<Shared>().plain;
}

AssetRef<Material> Material::Clone() const
{
    // The new material first gets the shader's defaults, which the copied properties then replace.
    // The name is set apart because CopyPropertiesFrom leaves it out.
    auto copy = MakeAsset<Material>(_shader);
    copy->CopyPropertiesFrom(*this);
    copy->SetName(Name());
    return copy;
}

void Material::CopyPropertiesFrom(const Material& other)
{
    ShaderProperties::operator=(other);
    _keywords = other._keywords;
    _tags = other._tags;
    _renderQueue = other._renderQueue;
}

Color Material::MainColor() const
{
    const PropertyId id = MainColorId();
    return HasColor(id) ? GetColor(id) : kWhite;
}

void Material::SetMainColor(Color color)
{
    SetColor(MainColorId(), color);
}

AssetRef<Texture> Material::MainTexture() const
{
    return GetTexture(kMainTexture);
}

void Material::SetMainTexture(AssetRef<Texture> texture)
{
    SetTexture(kMainTexture, std::move(texture));
}

void Material::SetKeyword(const std::string& keyword, bool enabled)
{
    // Removing the keyword first means that enabling it twice still lists it once. Sorting makes
    // the list independent of the order of calls: enabling "B" and then "A" gives "A", "B".
    std::erase(_keywords, keyword);
    if (enabled)
        _keywords.push_back(keyword);
    std::sort(_keywords.begin(), _keywords.end());
}

std::string Material::GetTag(const std::string& tag) const
{
    const auto entry = _tags.find(tag);
    return entry != _tags.end() ? entry->second : std::string();
}

int Material::RenderQueue() const
{
    if (_renderQueue != kQueueOfShader)
        return _renderQueue;
    // This asks the shader's default and not the material's own value: setting "_ZWrite" on the
    // material changes WritesDepth, but the queue stays. A default of 1 gives 2000, and 0 gives
    // 3000.
    return _shader->Defaults().GetInt(kDepthWrite) != 0 ? kOpaqueQueue : kTransparentQueue;
}

BlendFactor Material::DestinationBlend() const
{
    // The stored integer is the enumerator's number, so 10 reads as OneMinusSourceAlpha.
    return HasProperty(kDestinationBlend) ? static_cast<BlendFactor>(GetInt(kDestinationBlend))
                                          : BlendFactor::OneMinusSourceAlpha;
}

bool Material::WritesDepth() const
{
    return GetInt(kDepthWrite) != 0;
}

void Material::UseShader(AssetRef<Shader> shader)
{
    // The defaults must be copied before the move, which leaves the argument empty.
    ShaderProperties::operator=(shader->Defaults());
    _shader = std::move(shader);
}

PropertyId Material::MainColorId() const
{
    // With neither property this falls to "_Color", and so it does with both.
    return !HasProperty(kColor) && HasProperty(kBaseColor) ? kBaseColor : kColor;
}

} // namespace engine
