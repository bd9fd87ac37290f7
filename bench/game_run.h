#pragma once

#include "engine/runtime/runtime.h"
#include "game/flow/vesk2_scenes.h"

#include <array>
#include <optional>

namespace bench {

inline constexpr std::array kLevels{Vesk2Scenes::Intro,   Vesk2Scenes::City,  Vesk2Scenes::StillLife,
                                    Vesk2Scenes::Wedding, Vesk2Scenes::Outro, Vesk2Scenes::End};

/// The game as the program runs it, with sound, at the bare loop's screen size and on a data folder of its own.
/// Frames follow each other without a pause.
class GameRun {
public:
    /// Nothing is loaded until one of the two ways to start is called.
    explicit GameRun(engine::Drawing drawing);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    /// Up to the end of the menu's first frame.
    void StartInMenu();
    /// In a scene without objects, beside the resident one.
    void StartEmpty();

    /// Runs one frame to its last pixel.
    void RunFrame(float seconds = kFrame);
    /// Hurries through cutscenes, fades and camera moves, and waits for what is decoded in the background.
    void Settle();
    /// Goes there as the game does, behind the loading screen, up to the end of the new scene's first frame.
    void GoTo(Vesk2Scenes scene);

    /// Takes the avatar to each painting of the level in turn, starts its quests, and calls `visit` with its name.
    void TourPaintings(const std::function<void(const std::string&)>& visit);
    /// One frame of walking to and fro, led by the mouse.
    void RunWalkingFrame();

private:
    static constexpr float kFrame = 1.0F / 60;

    std::filesystem::path _dataFolder;
    std::optional<engine::Runtime> _runtime;
    int _framesWalked = 0;
};

} // namespace bench
