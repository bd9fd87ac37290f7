#include "core/services/debug/screenshot_data.h"

#include "engine/scene/type.h"

#include <numeric>

using namespace engine;

namespace {

struct NamedRatio {
    float hundredths = 0;
    std::string_view label;
};

constexpr std::array<NamedRatio, 3> kNamedRatios{{{178, "16:9"}, {133, "4:3"}, {160, "16:10"}}};

} // namespace

void ScreenshotData::Describe(Type<ScreenshotData>& type)
{
    type.Field("Enabled", &ScreenshotData::Enabled)
        .Field("DeviceName", &ScreenshotData::DeviceName)
        .Field("Width", &ScreenshotData::Width)
        .Field("Height", &ScreenshotData::Height)
        .Field("AspectRatio", &ScreenshotData::AspectRatio)
        .Field("FileName", &ScreenshotData::FileName);
}

void ScreenshotData::OnWidthHeightChanged()
{
    const float ratio = static_cast<float>(Width) / static_cast<float>(Height);
    AspectRatio = fmt::format("{:.2f}", ratio);
    for (const NamedRatio& named : kNamedRatios)
        if (std::nearbyint(ratio * 100) == named.hundredths)
            AspectRatio = named.label;
}

int ScreenshotData::GCD(int a, int b)
{
    // In 64 bits, where the lowest int modulo -1 does not trap.
    while (b != 0)
        a = std::exchange(b, static_cast<int>(int64_t{a} % b));
    return a;
}

int ScreenshotData::GCD(const std::vector<int>& numbers)
{
    const int first = numbers.at(0);
    return std::accumulate(numbers.begin() + 1, numbers.end(), first, [](int a, int b) { return GCD(a, b); });
}
