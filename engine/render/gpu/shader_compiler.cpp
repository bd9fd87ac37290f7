/*
 * Puts authored shader text between the engine's own declarations and compiles the result into an
 * OpenGL program. Both forms of Build assemble the sources, with pass, kernel, mask interaction
 * and keywords turned into preprocessor defines, and pass them to Link. Link returns a program
 * that the caller must delete, or throws after cleaning up.
 */
#include "engine/render/gpu/shader_compiler.h"

#include "engine/base/enum_values.h"

#include <GLES3/gl31.h>
#include <fmt/format.h>

namespace engine::ShaderCompiler {
namespace {

// Lower precisions cost a software rasteriser more, not less.
constexpr std::string_view kHeader = R"(#version 310 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp image2D;
)";

// The colour comes first because the fast path of Mesa 22's software rasteriser takes the first input for it.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 vertexNormal;
uniform mat4 _WorldToClip;
layout(location = 0) out vec4 color;
layout(location = 1) out vec2 uv;
layout(location = 2) out vec3 position;
layout(location = 3) out vec3 normal;

void main()
{
    position = vertexPosition;
    uv = vertexUv;
    color = vec4(vertexColor.rgb, 1.0) * clamp(vertexColor.a, 0.0, 1.0);
    normal = vertexNormal;
    gl_Position = _WorldToClip * vec4(vertexPosition, 1.0);
}
)";

// The authored main is renamed so that the closing text can supply the real one and call it.
// Inputs, _Time and fragColor are already declared for the authored text, and #line makes the
// driver count lines from its start.
constexpr std::string_view kFragmentOpening = R"(
layout(location = 0) in vec4 color;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 position;
layout(location = 3) in vec3 normal;
uniform vec4 _Time;
out vec4 fragColor;
#define main AuthoredMain
#line 1
)";

constexpr std::string_view kFragmentClosing = R"(
#undef main
uniform sampler2D _MaskCoverage;

void main()
{
    AuthoredMain();
#if defined(VisibleInsideMask)
    fragColor *= texelFetch(_MaskCoverage, ivec2(gl_FragCoord.xy), 0).a;
#elif defined(VisibleOutsideMask)
    fragColor *= 1.0 - texelFetch(_MaskCoverage, ivec2(gl_FragCoord.xy), 0).a;
#endif
}
)";

struct Stage {
    GLenum kind = 0;
    std::string source;
};

/// The first line of what the driver has to say.
std::string ComplaintAbout(GLuint name, PFNGLGETSHADERINFOLOGPROC getLog)
{
    std::array<char, 512> log{};
    getLog(name, log.size(), nullptr, log.data());
    const std::string text = log.data();
    // Without a line break, find gives npos and the whole text is kept.
    return text.substr(0, text.find('\n'));
}

GLuint Link(std::initializer_list<Stage> stages)
{
    const GLuint program = glCreateProgram();
    std::string complaint;
    GLint succeeded = GL_FALSE;
    // A stage that fails to compile does not end the loop; linking then fails, and the stage's
    // complaint is preferred to the linker's.
    for (const Stage& stage : stages) {
        const GLuint shader = glCreateShader(stage.kind);
        const char* source = stage.source.c_str();
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glGetShaderiv(shader, GL_COMPILE_STATUS, &succeeded);
        if (succeeded == GL_FALSE)
            complaint = ComplaintAbout(shader, glGetShaderInfoLog);
        glAttachShader(program, shader);
        // An attached shader is only marked for deletion here, and goes when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &succeeded);
    if (succeeded != GL_FALSE)
        return program;
    if (complaint.empty())
        complaint = ComplaintAbout(program, glGetProgramInfoLog);
    glDeleteProgram(program);
    throw std::runtime_error("the shader does not compile: " + complaint);
}

} // namespace

unsigned Build(const DrawState& state)
{
    std::string defines = fmt::format("#define PASS {}\n", state.pass);
    // Each value becomes a define of its own name, which the closing text tests; None adds
    // nothing, so no masking is compiled in.
    if (state.maskInteraction != MaskInteraction::None)
        defines += fmt::format("#define {}\n", EnumName(state.maskInteraction));
    for (const std::string& keyword : state.material->Keywords())
        defines += fmt::format("#define {}\n", keyword);

    const std::string& authored = state.material->GetShader()->Source();
    // The header comes first because #version must precede everything else. Authored text is
    // passed as an argument, not as the format, so its braces are left alone.
    return Link({{GL_VERTEX_SHADER, fmt::format("{}{}", kHeader, kVertexShader)},
                 {GL_FRAGMENT_SHADER,
                  fmt::format("{}{}{}{}{}", kHeader, defines, kFragmentOpening, authored, kFragmentClosing)}});
}

// The authored text brings its own main here and can tell kernels apart by KERNEL.
unsigned Build(const ComputeShader& shader, int kernel)
{
    return Link(
        {{GL_COMPUTE_SHADER, fmt::format("{}#define KERNEL {}\n#line 1\n{}", kHeader, kernel, shader.Source())}});
}

} // namespace engine::ShaderCompiler
