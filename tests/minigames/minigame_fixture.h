#pragma once

#include "game/frontend/global_game_settings.h"
#include "tests/playthrough/hand.h"
#include "tests/support/game.h"
#include "tests/support/interface.h"
#include "tests/support/sound_spy.h"

namespace test {

/// The game, started in a minigame's scene. A win leads to the menu.
class MinigameScene : public testing::Test {
protected:
    explicit MinigameScene(Vesk2Scenes scene) : _scene(scene)
    {
        stage.Start(std::string(EnumName(scene)));
        stage.Step();
    }

    bool IsWon() const { return Game().CompletedMiniGame(_scene); }

    /// How often that was logged since the log was last read.
    long TimesLogged(const std::string& words)
    {
        const LogCapture::Lines lines = stage.Log().TakeInfos();
        return std::count_if(lines.begin(), lines.end(),
                             [&words](const std::string& line) { return line.find(words) != std::string::npos; });
    }

    void PressDebugKey(bool isDebugging)
    {
        GlobalGameSettings::Instance().EnableKeyboardDebug = isDebugging;
        Feed::Press(stage, Key::Q);
    }

    Stage stage;
    SoundSpy sounds;
    MouseHand mouse{stage};

private:
    Vesk2Scenes _scene;
};

} // namespace test
