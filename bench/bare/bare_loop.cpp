/*
 * Draws the bare scene straight through OpenGL ES, as a time to hold the game's frames against.
 * The constructor opens a window and a context, and prepares one program, one vertex buffer and
 * two textures. Program and buffer stay bound in that context, so a frame only rebuilds the
 * vertices and issues two draws. Whoever makes this context current holds a ContextLoan meanwhile,
 * so that the game finds its own context again afterwards.
 */
#include "bench/bare/bare_loop.h"

#include "bench/bare/bare_scene.h"
#include "bench/measuring.h"

#include <GLES3/gl31.h>
#include <SDL.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

using namespace BareScene;

constexpr int kVerticesPerQuad = 6;

constexpr const char* kVertexShader = R"(#version 310 es
layout(location = 0) in vec4 placeAndUv;
out vec2 uv;
void main() { uv = placeAndUv.zw; gl_Position = vec4(placeAndUv.xy, 0.0, 1.0); }
)";

constexpr const char* kFragmentShader = R"(#version 310 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); }
)";

/// Gives the context back to whoever had it.
class ContextLoan {
public:
    ContextLoan() = default;
    ContextLoan(const ContextLoan&) = delete;
    ContextLoan& operator=(const ContextLoan&) = delete;
    ~ContextLoan() { SDL_GL_MakeCurrent(_window, _context); }

private:
    // These initialisers note what is current at the moment the loan is made, so it has to be made
    // before anything creates or switches a context.
    SDL_Window* _window = SDL_GL_GetCurrentWindow();
    SDL_GLContext _context = SDL_GL_GetCurrentContext();
};

SDL_Window* OpenWindow()
{
    // SDL reads the attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow("Bare loop", 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_OPENGL);
}

void AttachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void SetUpDrawing()
{
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    glUseProgram(program);

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    // Four tightly packed floats a vertex: the place, then the texture coordinates. The pointer
    // refers to the buffer bound just above, which RunFrame refills without binding it again.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    // The source colour is added as it is, so a blended texel must already be multiplied by its
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GLuint MakeTexture(int width, int height, uint32_t texel)
{
    const std::vector<uint32_t> texels(static_cast<size_t>(width) * height, texel);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The bytes are read in memory order, so on a little-endian machine the lowest byte of `texel`
    // is red and the highest is alpha.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // There is only one level, and the default filter wants mipmaps: without this line the texture
    // would be incomplete and not show its colour.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    return name;
}

} // namespace

BareLoop::BareLoop()
{
    const ContextLoan loan;
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    _window = OpenWindow();
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr)
        throw std::runtime_error(std::string("OpenGL ES 3.1 is not available: ") + SDL_GetError());
    // Waiting for the display's refresh would drown the cost of a frame.
    SDL_GL_SetSwapInterval(0);
    SetUpDrawing();
    _picture = MakeTexture(kPictureWidth, kPictureHeight, 0xFFA0C9F2);
    _sprite = MakeTexture(kSpriteSide, kSpriteSide, 0x80204060);
    // GL keeps an error until it is asked, so one check covers the whole setup. Shaders that fail
    // to build show up here too, since glUseProgram refuses a program that did not link.
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error("the bare loop cannot be set up");
}

BareLoop::~BareLoop()
{
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    // SDL counts the users of a subsystem, so video stays up for a game that is still running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

double BareLoop::TimeFrame()
{
    const ContextLoan loan;
    // The switch to this context, like the switch back, lies outside the timed part.
    SDL_GL_MakeCurrent(_window, _context);
    return TimeOf([this] { RunFrame(); });
}

void BareLoop::RunFrame()
{
    SDL_PumpEvents();
    ++_frame;
    _vertices.clear();
    AddQuad(0, 0, kScreenWidth, kScreenHeight);
    for (int i = 0; i < kSpriteCount; ++i) {
        const auto [x, y] = PlaceOfSprite(i, _frame);
        AddQuad(x, y, kSpriteSide, kSpriteSide);
    }
    // 101 quads of 6 vertices with 4 floats each make 2424 floats in every frame.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(),
                 GL_STREAM_DRAW);

    // The picture covers the whole screen unblended, so no clear is needed. The sprites lie behind
    // it in the buffer, from vertex 6 on.
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, _picture);
    glDrawArrays(GL_TRIANGLES, 0, kVerticesPerQuad);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, _sprite);
    glDrawArrays(GL_TRIANGLES, kVerticesPerQuad, kVerticesPerQuad * kSpriteCount);
    SDL_GL_SwapWindow(_window);
    // Waits until the drawing is really done; otherwise the time would cover little more than
    // handing over the commands.
    glFinish();
}

/// Round a point, in pixels from the middle of the screen.
void BareLoop::AddQuad(float x, float y, float width, float height)
{
    constexpr std::array<std::array<float, 2>, kVerticesPerQuad> kCorners{
        {{0, 0}, {0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 1}}};
    // Clip space is two units wide, hence the doubling. For a sprite 64 wide at x = 0, u = 0 gives
    // -64 / 1280 = -0.05 and u = 1 gives 0.05, which is 64 of 1280 pixels.
    for (const auto [u, v] : kCorners)
        _vertices.insert(_vertices.end(), {(2 * x + (2 * u - 1) * width) / kScreenWidth,
                                           (2 * y + (2 * v - 1) * height) / kScreenHeight, u, v});
}

} // namespace bench
