/*
 * Turns the raw arguments into a CommandLine in two passes. The first looks for options that lack
 * their value, and the second hands everything to CLI11, whose callbacks fill the result through
 * the strict number readers. Requests for help or the version leave the parser as exceptions and
 * become the text in `answer`. Mistakes found by either pass reach the caller as
 * std::invalid_argument.
 */
#include "app/command_line.h"

#include "engine/window/application.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <span>
#include <vector>

using namespace engine;

namespace {

constexpr long kLongestSide = 16384;

std::optional<long> ParseWhole(std::string_view text, long least, long most)
{
    // from_chars takes neither a leading blank nor a plus sign, and the test of `end` refuses
    // leftovers, so "+5", "12px" and an empty text all give nothing. A number too big for a long
    // leaves 0 here, which only `error` tells from a real 0.
    long number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const bool isGood = error == std::errc() && end == text.end() && number >= least && number <= most;
    return isGood ? std::optional(number) : std::nullopt;
}

Vec2Int ParseSize(std::string_view text)
{
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" for the
    // height, which ParseWhole refuses.
    if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = ParseWhole(text.substr(0, cross), 1, kLongestSide);
        const auto height = ParseWhole(text.substr(cross + 1), 1, kLongestSide);
        if (width && height)
            return {*width, *height};
    }
    throw std::invalid_argument(fmt::format("--size takes WxH, each from 1 to {}, not '{}'", kLongestSide, text));
}

long ParseFrames(std::string_view text)
{
    // Zero is accepted, and the game then quits before its first frame. A negative number has to
    // be refused, since the loop in main counts up from 0 and stops only on equality.
    if (const auto frames = ParseWhole(text, 0, std::numeric_limits<long>::max()))
        return *frames;
    throw std::invalid_argument(fmt::format("--frames takes a whole number from 0 up, not '{}'", text));
}

/// An option that takes a value, and what to say when it is given none.
struct ValueOption {
    std::string_view name;
    std::string_view needs;
};

/// Whether the option stands there without a value: last, before another option, or with an empty one after "=".
bool LacksValue(std::string_view name, std::span<const char* const> rest)
{
    const std::string_view argument = rest.front();
    if (argument == name)
        return rest.size() == 1 || std::string_view(rest[1]).starts_with("--");
    // "--size=" is one character longer than "--size" and passes this test; "--size=8x8" is longer
    // still and does not.
    return argument.size() == name.size() + 1 && argument.starts_with(name) && argument.ends_with('=');
}

/// The parser would take an option that follows as the value, and then complain about that option's own value.
void CheckValuesAreGiven(std::span<const char* const> arguments, std::span<const ValueOption> options)
{
    // Starts at 1, because argument 0 is the program's own name.
    for (size_t i = 1; i < arguments.size(); ++i)
        for (const auto& [name, needs] : options)
            if (LacksValue(name, arguments.subspan(i)))
                throw std::invalid_argument(fmt::format("{} needs {}", name, needs));
}

} // namespace

CommandLine ParseCommandLine(int count, const char* const* arguments)
{
    CommandLine line;
    CLI::App parser("A puzzle adventure set inside paintings.", "vesk2");
    std::vector<ValueOption> valueOptions;
    // Registers an option with the parser and with the list for the check in one go, so that
    // neither can miss one.
    const auto addOption = [&](const char* name, const char* value, const char* needs, const char* help,
                               const auto& take) {
        parser.add_option_function<std::string>(name, take, help)->type_name(value);
        valueOptions.push_back({name, needs});
    };
    parser.set_help_flag("--help", "Print this help");
    parser.set_version_flag("--version", "vesk2 " + Application::Version(), "Print the version");
    addOption("--size", "WxH", "a window's size, WxH", "Play in a window of this size",
              [&line](const std::string& text) { line.windowSize = ParseSize(text); });
    addOption("--scene", "NAME", "a scene's name", "Start in this scene",
              [&line](const std::string& text) { line.firstScene = text; });
    addOption("--frames", "N", "a number of frames", "Quit after this many frames",
              [&line](const std::string& text) { line.frames = ParseFrames(text); });
    // The max keeps a negative count from turning into a huge size in the cast.
    CheckValuesAreGiven({arguments, static_cast<size_t>(std::max(count, 0))}, valueOptions);

    // CLI11 derives its calls for help and version from ParseError, so their handlers must come
    // first, or asking for help would be reported as a mistake. The std::invalid_argument from
    // ParseSize and ParseFrames matches no handler and passes through unchanged.
    try {
        parser.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        line.answer = parser.help();
    } catch (const CLI::CallForVersion& version) {
        line.answer = fmt::format("{}\n", version.what());
    } catch (const CLI::ParseError& mistake) {
        throw std::invalid_argument(fmt::format("{} (see --help)", mistake.what()));
    }
    return line;
}
