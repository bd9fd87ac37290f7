#pragma once

#include "engine/render/shader.h"

#include <map>

namespace engine {

/// The values that the properties "_SrcBlend" and "_DstBlend" take.
enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

/// A shader with values for its properties.
class Material : public Asset, public ShaderProperties {
public:
    static constexpr int kQueueOfShader = -1;
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    static void Describe(Type<Material>& type);

    /// On the plain sprite shader.
    Material();
    /// Throws for an empty shader.
    explicit Material(AssetRef<Shader> shader);

    /// The shared material of whatever is given no other.
    static const AssetRef<Material>& Default();

    AssetRef<Material> Clone() const;
    /// Takes the other's properties, keywords, tags and queue, and keeps its own shader and name.
    void CopyPropertiesFrom(const Material& other);

    const AssetRef<Shader>& GetShader() const { return _shader; }

    /// "_Color", or "_BaseColor" for a material that has only that; white without either. Above 1 it brightens.
    Color MainColor() const;
    void SetMainColor(Color color);
    /// "_MainTex".
    AssetRef<Texture> MainTexture() const;
    void SetMainTexture(AssetRef<Texture> texture);

    /// Each enabled keyword is defined in the shader's source.
    void SetKeyword(const std::string& keyword, bool enabled);
    const std::vector<std::string>& Keywords() const { return _keywords; }

    /// Empty for a tag that was never set.
    std::string GetTag(const std::string& tag) const;
    void SetTag(const std::string& tag, std::string value) { _tags[tag] = std::move(value); }

    /// Among things of one sorting layer and order, a lower queue is drawn first.
    int RenderQueue() const;
    /// `kQueueOfShader` goes back to the shader's own.
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    /// What is kept of the picture behind: "_DstBlend", or without it the usual share.
    BlendFactor DestinationBlend() const;
    /// "_ZWrite".
    bool WritesDepth() const;

private:
    void UseShader(AssetRef<Shader> shader);
    PropertyId MainColorId() const;

    AssetRef<Shader> _shader;
    std::vector<std::string> _keywords;
    std::map<std::string, std::string> _tags;
    int _renderQueue = kQueueOfShader;
};

} // namespace engine
