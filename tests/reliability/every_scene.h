#pragma once

#include "game/flow/vesk2_scenes.h"

#include <gtest/gtest.h>

namespace test {

/// The last value of the scene list names no scene.
constexpr int kSceneCount = static_cast<int>(engine::EnumValues<Vesk2Scenes>().size()) - 1;

/// The parameters of a test that runs once for each scene: their names.
inline auto EveryScene()
{
    std::vector<std::string> names;
    for (const Vesk2Scenes scene : engine::EnumValues<Vesk2Scenes>())
        if (scene != Vesk2Scenes::Max)
            names.emplace_back(engine::EnumName(scene));
    return testing::ValuesIn(names);
}

} // namespace test
