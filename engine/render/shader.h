#pragma once

#include "engine/render/shader_properties.h"

namespace engine {

/// A fragment shader from a `.glsl` file, whose uniforms are its materials' properties. See docs/reference/render.md.
class Shader : public Asset {
public:
    explicit Shader(const std::string& source);

    /// A built-in shader by its name, such as "Unlit/Transparent". Throws when there is none.
    static AssetRef<Shader> Find(std::string_view name);
    /// What shaders read as "_Time": the seconds since the start times 1/20, 1, 2 and 3.
    static Vec4 GlobalTime();

    /// The source without the uniforms' initial values, which the graphics driver does not take.
    const std::string& Source() const { return _source; }
    const ShaderProperties& Defaults() const { return _defaults; }

    /// It makes nothing transparent that its texture and colour leave opaque.
    bool KeepsAlpha() const { return _keepsAlpha; }
    bool CullsBackFaces() const { return _cullsBackFaces; }

private:
    std::string _source;
    ShaderProperties _defaults;
    bool _keepsAlpha;
    bool _cullsBackFaces;
};

/// A compute shader from a `.comp` file, with the values of its uniforms. Its kernels are the branches of `KERNEL`.
class ComputeShader : public Asset, public ShaderProperties {
public:
    explicit ComputeShader(std::string source) : _source(std::move(source)) {}

    const std::string& Source() const { return _source; }

private:
    std::string _source;
};

} // namespace engine
