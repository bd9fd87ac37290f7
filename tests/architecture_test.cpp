/*
 * Guards the layering of the sources by reading their include lines as text. AllIncludes gathers
 * them from the floors' folders, and PlaceAmong turns a path into a rank that the first test
 * compares. The second test confines outside libraries to source files of the engine and the app.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <span>

namespace test {
namespace {

namespace fs = std::filesystem;

// From the ground up, as in docs/architecture.md.
constexpr std::string_view kFloors[]{"engine", "core", "game", "minigames", "app"};
// The order is the rule: a folder may include itself and those before it. A new engine folder must
// be entered here, or its files fail the test.
constexpr std::string_view kEngineFolders[]{
    "engine/base",  "engine/scene",     "engine/window",  "engine/storage",    "engine/net",   "engine/localization",
    "engine/audio", "engine/tween",     "engine/physics", "engine/navigation", "engine/input", "engine/render",
    "engine/text",  "engine/animation", "engine/camera",  "engine/story",      "engine/ui",    "engine/runtime"};

struct Include {
    /// From the root of the sources.
    std::string file;
    std::string header;
    bool isOwn = false;
};

std::vector<Include> AllIncludes()
{
    constexpr std::string_view kDirective = "#include ";
    const fs::path root = VESK2_SOURCE_DIR;
    std::vector<Include> includes;
    for (const std::string_view floor : kFloors) {
        for (const auto& file : fs::recursive_directory_iterator(root / floor)) {
            // For anything but a regular file the empty path fails to open, so the loop reads
            // nothing.
            std::ifstream code(file.is_regular_file() ? file.path() : fs::path());
            for (std::string line; std::getline(code, line);) {
                // Only directives at the very start of a line, with a single space, are found.
                if (!line.starts_with(kDirective))
                    continue;
                // Skips the opening quote or bracket. In #include "a/b.h" the quote is at 9, the
                // name starts at 10 and the closing quote is at 15, which leaves a/b.h.
                const size_t start = kDirective.size() + 1;
                includes.push_back({file.path().lexically_relative(root),
                                    line.substr(start, line.find_first_of("\">", start) - start),
                                    line[start - 1] == '"'});
            }
        }
    }
    return includes;
}

/// The place of the folder that holds the file; the number of folders when none does.
size_t PlaceAmong(std::span<const std::string_view> folders, const std::string& file)
{
    // The slash keeps a folder from matching another whose name merely begins the same way.
    const auto holds = [&file](std::string_view folder) { return file.starts_with(std::string(folder) + '/'); };
    return std::find_if(folders.begin(), folders.end(), holds) - folders.begin();
}

TEST(Architecture, FloorsAndEngineFoldersIncludeOnlyWhatTheyStandOn)
{
    const std::vector<Include> includes = AllIncludes();
    // With no includes found, the loop would check nothing and the test would pass.
    ASSERT_FALSE(includes.empty());
    for (const auto& [file, header, isOwn] : includes) {
        if (!isOwn)
            continue;
        // The engine is 0 and the game 2, so the game may include the engine but not the reverse.
        // A header outside the floors gets 5 and fails as well.
        EXPECT_LE(PlaceAmong(kFloors, header), PlaceAmong(kFloors, file)) << file << " includes " << header;
        if (!file.starts_with("engine/"))
            continue;
        EXPECT_LT(PlaceAmong(kEngineFolders, file), std::size(kEngineFolders)) << file << " has no place in the order";
        EXPECT_LE(PlaceAmong(kEngineFolders, header), PlaceAmong(kEngineFolders, file))
            << file << " includes " << header;
    }
}

TEST(Architecture, OtherLibrariesStayInTheSourceFilesOfTheEngineAndTheApp)
{
    for (const auto& [file, header, isOwn] : AllIncludes()) {
        // Standard C++ headers such as <vector> have neither dot nor slash; <gmock/gmock.h> has
        // both. Glm and fmt are let through anywhere.
        const bool isStandard = header.find_first_of("./") == std::string::npos;
        if (isOwn || isStandard || header.starts_with("glm/") || header.starts_with("fmt/"))
            continue;
        // Keeping these out of headers stops them from reaching other code through an include.
        EXPECT_TRUE((file.starts_with("engine/") || file.starts_with("app/")) && !file.ends_with(".h"))
            << file << " includes " << header;
    }
}

} // namespace
} // namespace test
