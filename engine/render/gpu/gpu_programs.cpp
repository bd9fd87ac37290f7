/*
 * Keeps one compiled program per combination of shader, pass or kernel, mask interaction and
 * keywords, and makes it current with its uniforms filled in. Both forms of Use look the
 * combination up, build it and list its uniforms on first request, then hand over to Apply. An
 * entry joins the list before it is built, so a failed build stays there with name 0 and is not
 * tried again. DropUnused relies on an entry's shader reference turning false once the shader is
 * gone.
 */
#include "engine/render/gpu/gpu_programs.h"

#include "engine/render/gpu/shader_compiler.h"

#include <GLES3/gl31.h>

namespace engine {
namespace {

const PropertyId kWorldToClip("_WorldToClip");
const PropertyId kTime("_Time");
const PropertyId kMainTexture("_MainTex");
const PropertyId kMaskCoverage("_MaskCoverage");

// Passes as many leading components as the type takes, reading them from the address of x as
// consecutive floats. An int uniform gets x cut towards zero, so 2.9 arrives as 2; a type not
// named here is left unset.
void SetNumbers(GLint location, GLenum type, Vec4 numbers)
{
    if (type == GL_INT)
        glUniform1i(location, static_cast<GLint>(numbers.x));
    else if (type == GL_FLOAT)
        glUniform1f(location, numbers.x);
    else if (type == GL_FLOAT_VEC2)
        glUniform2fv(location, 1, &numbers.x);
    else if (type == GL_FLOAT_VEC3)
        glUniform3fv(location, 1, &numbers.x);
    else if (type == GL_FLOAT_VEC4)
        glUniform4fv(location, 1, &numbers.x);
}

} // namespace

bool GpuPrograms::Use(const DrawState& state, const ShaderInputs& inputs)
{
    const Material& material = *state.material;
    const Shader& shader = *material.GetShader();
    Program* program = Find(shader, state.pass, state.maskInteraction, material.Keywords());
    if (program == nullptr) {
        program = &_programs.emplace_back(Program{shader, state.pass, state.maskInteraction, material.Keywords()});
        Guarded(shader, [&] { program->name = ShaderCompiler::Build(state); });
        ListUniforms(*program);
    }
    return Apply(*program, material, &inputs);
}

bool GpuPrograms::Use(const ComputeShader& shader, int kernel)
{
    Program* program = Find(shader, kernel, MaskInteraction::None, {});
    if (program == nullptr) {
        program = &_programs.emplace_back(Program{shader, kernel});
        Guarded(shader, [&] { program->name = ShaderCompiler::Build(shader, kernel); });
        ListUniforms(*program);
    }
    return Apply(*program, shader, nullptr);
}

void GpuPrograms::DropUnused()
{
    std::erase_if(_programs, [](const Program& program) {
        // A failed build has name 0, which glDeleteProgram ignores.
        if (!program.shader)
            glDeleteProgram(program.name);
        return !program.shader;
    });
}

GpuPrograms::Program* GpuPrograms::Find(const Asset& shader, int pass, MaskInteraction interaction,
                                        const std::vector<std::string>& keywords)
{
    for (Program& program : _programs)
        if (program.shader.Get() == &shader && program.pass == pass && program.maskInteraction == interaction &&
            program.keywords == keywords)
            return &program;
    return nullptr;
}

void GpuPrograms::ListUniforms(Program& program)
{
    if (program.name == 0)
        return;
    // glUniform1i writes to the current program, so this one must be current before sampler units
    // are assigned.
    glUseProgram(program.name);
    GLint count = 0;
    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
    int samplerCount = 0;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.name, i, name.size(), nullptr, &size, &type, name.data());
        Uniform uniform{name.data(), glGetUniformLocation(program.name, name.data()), type};
        if (type == GL_SAMPLER_2D) {
            // Samplers get units 0, 1, 2 and so on in the order the driver lists them. The program
            // remembers its units, so Apply only has to bind textures to them.
            uniform.unit = samplerCount++;
            glUniform1i(uniform.location, uniform.unit);
        } else if (type == GL_IMAGE_2D) {
            // OpenGL ES does not let glUniform1i set an image's unit; the shader's binding layout
            // fixes it, so it is read back.
            glGetUniformiv(program.name, uniform.location, &uniform.unit);
        }
        program.uniforms.push_back(uniform);
    }
    // Making an image's texture disturbs the current sampler unit, so the samplers are bound last.
    std::stable_partition(program.uniforms.begin(), program.uniforms.end(),
                          [](const Uniform& uniform) { return uniform.type == GL_IMAGE_2D; });
}

bool GpuPrograms::Apply(const Program& program, const ShaderProperties& properties, const ShaderInputs* inputs)
{
    if (program.name == 0)
        return false;
    glUseProgram(program.name);
    // Uniform values outlive a draw, so each is set anew lest a previous material's value remain.
    // Engine inputs win over properties of the same name; without inputs, as for a compute shader,
    // even _Time comes from the properties.
    for (const Uniform& uniform : program.uniforms) {
        if (uniform.type == GL_SAMPLER_2D)
            BindSampler(uniform, properties, inputs);
        else if (uniform.type == GL_IMAGE_2D)
            _textures.BindImage(uniform.unit, properties.GetTexture(uniform.id).get());
        else if (inputs != nullptr && uniform.id == kWorldToClip)
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &inputs->worldToClip[0].x);
        else if (inputs != nullptr && uniform.id == kTime)
            SetNumbers(uniform.location, uniform.type, Shader::GlobalTime());
        else
            SetNumbers(uniform.location, uniform.type, properties.GetVector(uniform.id));
    }
    return true;
}

// Where the properties yield a null texture, Bind puts white in its place.
void GpuPrograms::BindSampler(const Uniform& uniform, const ShaderProperties& properties, const ShaderInputs* inputs)
{
    if (inputs != nullptr && uniform.id == kMainTexture)
        _textures.Bind(uniform.unit, inputs->mainTexture, inputs->sampling);
    else if (inputs != nullptr && uniform.id == kMaskCoverage)
        _textures.Bind(uniform.unit, inputs->maskCoverage);
    else
        _textures.Bind(uniform.unit, properties.GetTexture(uniform.id).get(),
                       inputs != nullptr ? inputs->sampling : Sampling());
}

} // namespace engine
