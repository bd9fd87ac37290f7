#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu/gpu_textures.h"

#include <list>

namespace engine {

/// What the engine itself gives a shader, beside the material's properties.
struct ShaderInputs {
    Mat4 worldToClip{1};
    const Texture* mainTexture = nullptr;
    Sampling sampling;
    const Texture* maskCoverage = nullptr;
};

/// The compiled forms of shaders. One that does not compile is logged once, and is not used.
class GpuPrograms {
public:
    explicit GpuPrograms(GpuTextures& textures) : _textures(textures) {}

    // Each makes the program current with all its uniforms set, and answers false for a faulty one.

    bool Use(const DrawState& state, const ShaderInputs& inputs);
    bool Use(const ComputeShader& shader, int kernel);

    void DropUnused();

private:
    struct Uniform {
        PropertyId id;
        int location = 0;
        unsigned type = 0;
        /// For a sampler or an image.
        int unit = 0;
    };

    struct Program {
        Ref<const Asset> shader;
        /// Or the kernel.
        int pass = 0;
        MaskInteraction maskInteraction = MaskInteraction::None;
        std::vector<std::string> keywords;

        /// 0 when it did not compile.
        unsigned name = 0;
        std::vector<Uniform> uniforms;
    };

    Program* Find(const Asset& shader, int pass, MaskInteraction interaction, const std::vector<std::string>& keywords);
    static void ListUniforms(Program& program);
    bool Apply(const Program& program, const ShaderProperties& properties, const ShaderInputs* inputs);
    void BindSampler(const Uniform& uniform, const ShaderProperties& properties, const ShaderInputs* inputs);

    GpuTextures& _textures;
    std::list<Program> _programs;
};

} // namespace engine
