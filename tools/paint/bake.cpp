/*
 * Bakes one sheet into pictures, each with a description of its sprite, and a rule for make. The
 * sheet is loaded first, then the files of an earlier bake are cleared, and then each layer is
 * rendered, painted and written. The stamp comes last, so it is renewed once all else has
 * succeeded. Errors leave with the name of the sheet in front.
 */
#include "tools/paint/bake.h"

#include "tools/paint/files.h"
#include "tools/paint/painter.h"
#include "tools/paint/underpainting.h"
#include "tools/paint/webp.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace paint {
namespace {

namespace fs = std::filesystem;

constexpr double kSvgUnitsPerWorldUnit = 100;

fs::path WithSuffix(fs::path stem, std::string_view suffix)
{
    // Appends, where `replace_extension` would cut a stem such as "a.b" short.
    return stem += suffix;
}

/// Sheets have y down; sprites and the world have it up.
std::string DescribeSprite(const Sheet& sheet, const Layer& layer, const Box& box, const Image& picture)
{
    const glm::dvec2 pivot = layer.pivot.value_or(box.corner + box.size / 2.0);
    // The share of the box to the left of and above the pivot; it falls outside 0 to 1 when the
    // pivot lies outside the box. It is turned over when printed: a quarter down becomes 0.75 up.
    const glm::dvec2 share = (pivot - box.corner) / box.size;
    const glm::dvec2 place = glm::dvec2(pivot.x - sheet.origin.x, sheet.origin.y - pivot.y) / kSvgUnitsPerWorldUnit;
    // From units to whole pixels: 4 units at density 2 make 8.
    const glm::ivec4 border = glm::round(layer.border * layer.density);
    return fmt::format("size: [{}, {}]\npixelsPerUnit: {:g}\npivot: [{:g}, {:g}]\nborder: [{}, {}, {}, {}]\n"
                       "place: [{:g}, {:g}]\norder: {}\nopaque: {}\n",
                       picture.Width(), picture.Height(), layer.density * kSvgUnitsPerWorldUnit, share.x, 1 - share.y,
                       border.x, border.y, border.z, border.w, place.x, place.y, layer.order, IsOpaque(picture));
}

void BakeLayer(const Sheet& sheet, const Layer& layer, const fs::path& stem)
{
    const bool isBase = layer.name.empty();
    std::optional<Underpainting> drawn = RenderLayer(sheet, layer);
    // A sheet may consist of parts alone, and then has no base picture. A named part must draw
    // something.
    if (!drawn && isBase)
        return;
    if (!drawn)
        throw std::runtime_error(fmt::format("part \"{}\" draws nothing", layer.name));

    const Image picture = Repaint(std::move(drawn->image), drawn->corner, *layer.brush);
    const Compression compression = layer.brush->coats.empty() ? Compression::Lossless : Compression::Lossy;
    // For the stem "out/sheet" the base becomes "out/sheet.webp", and the part "crate" becomes
    // "out/sheet/crate.webp".
    const fs::path target = isBase ? stem : stem / layer.name;
    WriteFile(WithSuffix(target, ".webp"), EncodeWebp(picture, compression));
    WriteFile(WithSuffix(target, ".sprite"), DescribeSprite(sheet, layer, drawn->box, picture));
}

/// `stem/` may also hold the pictures of sheets in a folder named like this one. Those are left alone.
void RemoveEarlierBake(const fs::path& source, const fs::path& stem)
{
    // The stamp goes first, so a bake that stops halfway does not leave it beside missing
    // pictures. Removing an absent file is no error.
    for (const char* suffix : {".stamp", ".webp", ".sprite"})
        fs::remove(WithSuffix(stem, suffix));
    if (!fs::is_directory(stem))
        return;
    // For "level/sheet.svg", the file "crate.webp" in the stem's folder stays if
    // "level/sheet/crate.svg" exists, as it then belongs to that sheet.
    const fs::path namesake = source.parent_path() / source.stem();
    for (const fs::path& file : fs::directory_iterator(stem)) {
        const bool isBaked = file.extension() == ".webp" || file.extension() == ".sprite";
        if (isBaked && !fs::exists(WithSuffix(namesake / file.stem(), ".svg")))
            fs::remove(file);
    }
}

std::string EscapeForMake(const fs::path& path)
{
    std::string escaped;
    for (const char letter : path.string()) {
        if (letter == ' ' || letter == '#')
            escaped += '\\';
        else if (letter == '$')
            escaped += '$';
        escaped += letter;
    }
    return escaped;
}

std::string DescribeDependencies(const fs::path& stamp, const fs::path& source, const Sheet& sheet)
{
    // The stamp depends on the sheet and on the files that it draws from, so a change to one of
    // them calls for a new bake.
    std::string rule = EscapeForMake(stamp) + ": " + EscapeForMake(fs::absolute(source));
    for (const fs::path& file : sheet.dependencies)
        rule += fmt::format(" {}", EscapeForMake(file));
    return rule + "\n";
}

void BakeSheet(const fs::path& source, const fs::path& stem)
{
    const Sheet sheet = LoadSheet(source);
    RemoveEarlierBake(source, stem);
    for (const Layer& layer : sheet.layers)
        BakeLayer(sheet, layer, stem);
    const fs::path stamp = WithSuffix(stem, ".stamp");
    WriteFile(WithSuffix(stem, ".d"), DescribeDependencies(stamp, source, sheet));
    WriteFile(stamp, "");
}

} // namespace

void Bake(const fs::path& source, const fs::path& stem)
{
    try {
        BakeSheet(source, stem);
    } catch (const std::exception& error) {
        std::string line = fmt::format("{}: {}", source.string(), error.what());
        // Keeps a message of several lines on one, behind the name of its sheet.
        std::ranges::replace(line, '\n', ' ');
        throw std::runtime_error(line);
    }
}

} // namespace paint
