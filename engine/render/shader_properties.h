#pragma once

#include "engine/render/texture.h"

#include <string_view>

namespace engine {

/// A shader property's name as a number, which is the same throughout the process. Main thread only.
struct PropertyId {
    /// 0 names no property.
    int value = 0;

    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;
};

/// Named values for a shader's uniforms. Reading one that is not there gives zero, or no texture.
/// Colours and vectors are one kind of value; floats and integers read as one another.
class ShaderProperties {
public:
    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    bool HasFloat(PropertyId id) const { return Has(id, Kind::Float); }
    bool HasInt(PropertyId id) const { return Has(id, Kind::Int); }
    bool HasVector(PropertyId id) const { return Has(id, Kind::Vector); }
    bool HasColor(PropertyId id) const { return HasVector(id); }
    bool HasTexture(PropertyId id) const { return Has(id, Kind::Texture); }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const { return Color::FromVector(GetVector(id)); }
    AssetRef<Texture> GetTexture(PropertyId id) const;

    void SetFloat(PropertyId id, float value) { Set({id, Kind::Float, {value, 0, 0, 0}}); }
    void SetInt(PropertyId id, int value) { Set({id, Kind::Int, {value, 0, 0, 0}}); }
    void SetVector(PropertyId id, Vec4 value) { Set({id, Kind::Vector, value}); }
    void SetColor(PropertyId id, Color value) { SetVector(id, value.ToVector()); }
    void SetTexture(PropertyId id, AssetRef<Texture> texture) { Set({id, Kind::Texture, {}, std::move(texture)}); }

private:
    enum class Kind { Float, Int, Vector, Texture };

    struct Property {
        PropertyId id;
        Kind kind = Kind::Float;
        Vec4 numbers{};
        AssetRef<Texture> texture;
    };

    const Property* Find(PropertyId id) const;
    bool Has(PropertyId id, Kind kind) const;
    void Set(Property property);

    std::vector<Property> _properties;
};

} // namespace engine
