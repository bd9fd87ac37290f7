/*
 * Turns a picture source into a Sheet: a base layer made of the root's own shapes, then one layer
 * for each child of the root that has data-part. ReadSheet checks the root, loads the symbols and
 * hands over to ReadLayers; LoadSheet then adds the copies. A copied sheet passes through
 * ReadSheet and Flatten, not LoadSheet, so copies within a copy are not followed and two sheets
 * that copy each other cannot recurse. Bad input surfaces as std::runtime_error.
 */
#include "tools/paint/sheet.h"

#include "tools/paint/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace paint {
namespace {

namespace fs = std::filesystem;

constexpr double kDefaultDensity = 1.6;
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

// An absent attribute gives nullopt, so callers can pick a default, while a present but malformed
// one throws. Commas count as spaces: "1,2" and "1 2" read alike.
template <int Count>
std::optional<glm::vec<Count, double>> ReadNumbers(const Element& element, const std::string& key)
{
    if (!element.Has(key))
        return std::nullopt;
    std::string text = element.Get(key);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    glm::vec<Count, double> numbers(0);
    for (int index = 0; index < Count; ++index)
        stream >> numbers[index];
    // Too few numbers leave the stream failed, and too many leave a word to read: with a Count of
    // 2, "1 2 3" still holds "3" and throws.
    if (std::string rest; !stream || stream >> rest)
        throw std::runtime_error(fmt::format("{}=\"{}\" must be {} number(s)", key, element.Get(key), Count));
    return numbers;
}

double ReadNumber(const Element& element, const std::string& key, double fallback)
{
    const auto numbers = ReadNumbers<1>(element, key);
    return numbers ? numbers->x : fallback;
}

std::optional<Box> ReadBox(const Element& element, const std::string& key)
{
    const auto numbers = ReadNumbers<4>(element, key);
    if (!numbers)
        return std::nullopt;
    if (numbers->z <= 0 || numbers->w <= 0)
        throw std::runtime_error(key + " must have a positive width and height");
    return Box{{numbers->x, numbers->y}, {numbers->z, numbers->w}};
}

/// Reads what the base and the parts have in common.
Layer ReadLayer(const Element& element, std::string_view defaultBrush, double defaultDensity)
{
    Layer layer;
    // The layer keeps a pointer, so the brush that FindBrush returns must outlive the sheet.
    layer.brush = &FindBrush(element.Get("data-brush", std::string(defaultBrush)));
    layer.density = ReadNumber(element, "data-density", defaultDensity);
    if (layer.density <= 0)
        throw std::runtime_error("data-density must be positive");
    layer.border = ReadNumbers<4>(element, "data-border").value_or(glm::dvec4(0));
    return layer;
}

// Needs the base at the front of `earlier`, since a part inherits its brush and density from
// there. A "scene" base gives its parts "figure" instead.
Layer ReadPart(const Element& element, const std::vector<Layer>& earlier)
{
    const std::string name = element.Get("data-part");
    if (name.empty() || name.find_first_not_of(kNameLetters) != std::string::npos)
        throw std::runtime_error(fmt::format("\"{}\" is no name for a part", name));
    if (std::ranges::count(earlier, name, &Layer::name) > 0)
        throw std::runtime_error(fmt::format("two parts are named \"{}\"", name));

    const Layer& base = earlier.front();
    Layer part = ReadLayer(element, base.brush->name == "scene" ? "figure" : base.brush->name, base.density);
    part.name = name;
    // The whole element is the part's one shape, so LoadSheet can read the part's attributes from
    // it again.
    part.shapes = {element};
    part.box = ReadBox(element, "data-box");
    part.pivot = ReadNumbers<2>(element, "data-pivot");
    // The base counts in the size, so the first part gets 1 by default and the second 2. The base
    // itself stays at 0, and a negative order puts a part beneath it.
    part.order = int(std::lround(ReadNumber(element, "data-order", double(earlier.size()))));
    part.isAlternate = element.Get("data-alternate") == "true";
    return part;
}

// Checks only what lies below the element, so a child of the root may itself be a part.
void RejectNestedParts(const Element& element)
{
    for (const Element& child : element.children) {
        if (child.Has("data-part"))
            throw std::runtime_error(fmt::format("part \"{}\" is not a child of the root", child.Get("data-part")));
        RejectNestedParts(child);
    }
}

void ReadLayers(const Element& root, Sheet& sheet)
{
    Layer base = ReadLayer(root, "scene", kDefaultDensity);
    // With a box set, the base is rendered over the full viewBox and not trimmed.
    base.box = sheet.viewBox;
    base.pivot = sheet.origin;
    sheet.layers.push_back(std::move(base));
    for (const Element& child : root.children) {
        RejectNestedParts(child);
        if (child.Has("data-part"))
            sheet.layers.push_back(ReadPart(child, sheet.layers));
        else
            sheet.layers.front().shapes.push_back(child);
    }
}

fs::path PicturesFolder(const fs::path& source)
{
    // Climbs to the nearest enclosing match: /a/pictures/b/c.svg gives /a/pictures. The path is
    // made absolute and normal first, so that ".." cannot mislead the climb, and the loop ends at
    // the file system's root.
    for (fs::path folder = fs::absolute(source).lexically_normal(); folder.has_relative_path();
         folder = folder.parent_path())
        if (folder.filename() == "pictures")
            return folder;
    throw std::runtime_error("only a sheet inside a folder named \"pictures\" can have symbols or copies");
}

Element LoadSymbols(const fs::path& file)
{
    const std::string text = ReadFile(file);
    try {
        // Only the children are kept; the symbol file's root and its attributes are dropped.
        return {.name = "defs", .children = ParseXml(text).children};
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

/// Without its copies.
Sheet ReadSheet(const Element& root, const fs::path& source)
{
    const std::optional<Box> viewBox = ReadBox(root, "viewBox");
    if (root.name != "svg" || !viewBox)
        throw std::runtime_error("the root must be an <svg> with a viewBox");

    Sheet sheet;
    sheet.rootAttributes = root.attributes;
    sheet.viewBox = *viewBox;
    // The default is the middle: a viewBox of "10 20 100 50" gives (60, 45).
    sheet.origin = ReadNumbers<2>(root, "data-origin").value_or(viewBox->corner + viewBox->size / 2.0);
    std::istringstream names(root.Get("data-symbols"));
    for (std::string name; names >> name;) {
        // The folder is looked up only once a symbol is named, so a sheet without symbols or
        // copies may lie anywhere.
        sheet.dependencies.push_back(PicturesFolder(source) / "symbols" / (name + ".svg"));
        sheet.symbols.push_back(LoadSymbols(sheet.dependencies.back()));
    }
    ReadLayers(root, sheet);
    return sheet;
}

/// The sheet as a scene shows it at first: its parts in their order over its base.
Element Flatten(Sheet sheet)
{
    // The sort must be stable: parts of equal order keep the document's order, and a part of order
    // 0 stays above the base.
    std::ranges::stable_sort(sheet.layers, {}, &Layer::order);
    Element hidden{.name = "defs", .children = sheet.symbols};
    std::vector<Element> shown;
    for (const Layer& layer : sheet.layers) {
        // Alternates go among the definitions, where they are not drawn but can still be referred
        // to.
        std::vector<Element>& shapes = layer.isAlternate ? hidden.children : shown;
        shapes.insert(shapes.end(), layer.shapes.begin(), layer.shapes.end());
    }
    shown.push_back(std::move(hidden));
    return sheet.Holding(std::move(shown));
}

Element LoadCopy(const fs::path& file, std::vector<fs::path>& dependencies)
{
    Sheet original = ReadSheet(ParseXml(ReadFile(file)), file);
    dependencies.push_back(file);
    dependencies.insert(dependencies.end(), original.dependencies.begin(), original.dependencies.end());
    return Flatten(std::move(original));
}

} // namespace

// A viewBox of "10 20 100 50" gets x 10, y 20, width 100 and height 50, which maps each unit onto
// itself. This relies on rootAttributes still holding the viewBox. A nested <svg> clips by
// default, hence the visible overflow.
Element Sheet::Holding(std::vector<Element> shapes) const
{
    Element root{"svg", rootAttributes, std::move(shapes)};
    root.attributes["x"] = fmt::to_string(viewBox.corner.x);
    root.attributes["y"] = fmt::to_string(viewBox.corner.y);
    root.attributes["width"] = fmt::to_string(viewBox.size.x);
    root.attributes["height"] = fmt::to_string(viewBox.size.y);
    root.attributes["overflow"] = "visible";
    return root;
}

Sheet LoadSheet(const fs::path& source)
{
    const Element root = ParseXml(ReadFile(source));
    Sheet sheet = ReadSheet(root, source);
    for (Layer& layer : sheet.layers) {
        // The base has no element of its own, so its data-copy stands on the root.
        const Element& element = layer.name.empty() ? root : layer.shapes.front();
        if (element.Has("data-copy"))
            layer.copy = LoadCopy(PicturesFolder(source) / (element.Get("data-copy") + ".svg"), sheet.dependencies);
    }
    return sheet;
}

} // namespace paint
