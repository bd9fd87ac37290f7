#pragma once

#include "engine/scene/asset.h"

#include <string>
#include <vector>

/// A screenshot preset.
struct ScreenshotData {
    static void Describe(engine::Type<ScreenshotData>& type);

    /// Brings the aspect ratio's label up to date.
    void OnWidthHeightChanged();

    static int GCD(int a, int b);
    /// Throws when there are no numbers.
    static int GCD(const std::vector<int>& numbers);

    bool Enabled = true;
    std::string DeviceName;
    int Width = 0;
    int Height = 0;
    std::string AspectRatio;
    std::string FileName;
};
