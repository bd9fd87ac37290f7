/*
 * Checks what passes between the program and the system around it: opened links, the graphics
 * context, display modes, frame pace and the request to quit. The first two tests use a plain
 * stage, and the last asks for an off-screen display so that real window modes can be switched.
 * Changes made directly through SDL are picked up by the next step.
 */
#include "engine/window/frame_pacer.h"
#include "engine/window/screen.h"
#include "tests/support/stage.h"

#include <SDL.h>

namespace test {
namespace {

TEST(Application, OpensOnlyWebAddresses)
{
    Stage stage;
    // Each of these lacks a web scheme or a host, or contains white space, and is refused with
    // exactly one warning.
    for (const char* url :
         {"", "https://", "file:///etc/passwd", "--help", "example.org", "http://a b", "http://a\n"}) {
        Application::OpenUrl(url);
        EXPECT_THAT(stage.Log().TakeWarnings(), SizeIs(1)) << url;
    }
    // Characters that mean something to a shell arrive unchanged, as part of one address.
    Application::OpenUrl("https://example.org/?a=$(b);c");
    EXPECT_THAT(stage.TakeOpenedUrls(), ElementsAre("https://example.org/?a=$(b);c"));
}

TEST(Window, HasNoGraphicsInATestUntilTheyAreRequired)
{
    Stage stage;
    stage.Step();
    EXPECT_FALSE(Window::Get().HasGraphics());
    Window::Get().RequireGraphics();
    EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
    EXPECT_EQ(Screen::Size(), Vec2Int(1280, 720));
}

TEST(Window, OnADisplayChangesModeKeepsThePaceAndQuitsWhenClosed)
{
    Stage stage(OnOffScreenDisplay);
    EXPECT_EQ(Screen::Mode(), WindowMode::FullScreen);
    EXPECT_THAT(Screen::Resolutions(), Contains(Screen::CurrentResolution()));

    Screen::SetResolution({320, 200}, WindowMode::Windowed);
    stage.Step();
    EXPECT_EQ(std::pair(Screen::Mode(), Screen::Size()), std::pair(WindowMode::Windowed, Vec2Int(320, 200)));
    // As the user or the system would.
    SDL_SetWindowSize(Window::Get().Handle(), 400, 300);
    stage.Step();
    EXPECT_EQ(Screen::Size(), Vec2Int(400, 300));
    SDL_SetWindowFullscreen(Window::Get().Handle(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    stage.Step();
    EXPECT_EQ(std::pair(Screen::Mode(), Screen::Width()),
              std::pair(WindowMode::FullScreen, Screen::CurrentResolution().width));
    Screen::SetResolution({100'000, 50'000}, WindowMode::Windowed);
    EXPECT_EQ(Screen::Mode(), WindowMode::Windowed);
    // A size larger than the display is shrunk to fit with its proportions kept: 100'000 / 50'000
    // = 2.
    EXPECT_LT(Screen::Width(), Screen::CurrentResolution().width);
    EXPECT_NEAR(Screen::Aspect(), 2, 0.01);

    // With vertical sync off, only the pacer holds the frames back. Three waits must last about
    // three refresh periods, at 60 Hz at least 2.99 / 60 = 0.0498 seconds.
    Screen::SetVSyncCount(0);
    FramePacer pacer;
    const float threeFrames = pacer.WaitForNextFrame() + pacer.WaitForNextFrame() + pacer.WaitForNextFrame();
    EXPECT_GE(threeFrames, 2.99F / static_cast<float>(Screen::CurrentResolution().refreshRate));

    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
    stage.Step();
    EXPECT_TRUE(Application::IsQuitting());
}

} // namespace
} // namespace test
