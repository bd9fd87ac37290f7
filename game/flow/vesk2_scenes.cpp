/*
 * Sorts scenes into levels, mini-games and the start menu, by value or by name. The name versions
 * first turn the name into a value by comparing it with the names that LevelLoadManager holds, so
 * that manager's instance has to exist by then.
 */
#include "game/flow/vesk2_scenes.h"

#include "game/flow/level_load_manager.h"

using namespace engine;

namespace Vesk2::Vesk2ScenesExtensions {
namespace {

void RequireDeclared(Vesk2Scenes vesk2Scene)
{
    if (!IsDeclared(vesk2Scene))
        throw ArgumentOutOfRange("vesk2Scene", vesk2Scene);
}

std::optional<Vesk2Scenes> FindByName(std::string_view sceneName)
{
    for (const Vesk2Scenes scene : EnumValues<Vesk2Scenes>())
        if (Name(scene) == sceneName)
            return scene;
    return std::nullopt;
}

} // namespace

const std::string& Name(Vesk2Scenes vesk2Scene)
{
    // Static, because the function returns a reference to its name.
    static const SceneReference noScene;
    RequireDeclared(vesk2Scene);
    return vesk2Scene == Vesk2Scenes::Max ? noScene.name : LevelLoadManager::instance()->ReferenceTo(vesk2Scene).name;
}

bool IsLevel(Vesk2Scenes vesk2Scene)
{
    // IsMiniGame runs first, and its check covers this function too: the number 11 throws here
    // instead of passing for a level.
    return !IsMiniGame(vesk2Scene) && vesk2Scene != Vesk2Scenes::StartMenu && vesk2Scene != Vesk2Scenes::Max;
}

bool IsMiniGame(Vesk2Scenes vesk2Scene)
{
    using enum Vesk2Scenes;
    RequireDeclared(vesk2Scene);
    return vesk2Scene == OneStrokePuzzle || vesk2Scene == SpotTheDifference || vesk2Scene == Piano ||
           vesk2Scene == UnDeuxTroisSoleil;
}

bool IsLevel(std::string_view sceneName)
{
    // An unknown name becomes Max, which is not a level, so the answer is false and nothing
    // throws.
    return IsLevel(FindByName(sceneName).value_or(Vesk2Scenes::Max));
}

bool IsMiniGame(std::string_view sceneName)
{
    const std::optional<Vesk2Scenes> scene = FindByName(sceneName);
    if (!scene)
        Log::Error("[ScenesExtensions::IsMiniGame] Couldn't find scene with name {} while checking if its a minigame",
                   sceneName);
    return scene && IsMiniGame(*scene);
}

bool IsMainMenu(std::string_view sceneName)
{
    return FindByName(sceneName) == Vesk2Scenes::StartMenu;
}

} // namespace Vesk2::Vesk2ScenesExtensions
