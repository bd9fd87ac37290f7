#pragma once

#include "tools/paint/brush.h"
#include "tools/paint/xml.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <optional>

namespace paint {

/// A rectangle in SVG units, y down.
struct Box {
    glm::dvec2 corner{0};
    glm::dvec2 size{0};
};

/// What becomes one picture: the base of a sheet or one of its parts. Lengths are SVG units.
struct Layer {
    /// Empty for the base.
    std::string name;
    std::vector<Element> shapes;
    /// The whole of another sheet, which is drawn below the shapes.
    std::optional<Element> copy;
    const Brush* brush = nullptr;
    double density = 0;
    /// Without one, the picture is trimmed to what is drawn.
    std::optional<Box> box;
    /// Without one, the centre of the picture.
    std::optional<glm::dvec2> pivot;
    /// Left, bottom, right, top.
    glm::dvec4 border{0};
    int order = 0;
    bool isAlternate = false;
};

/// A picture source, as docs/pictures.md describes it.
struct Sheet {
    std::map<std::string, std::string> rootAttributes;
    Box viewBox;
    glm::dvec2 origin{0};
    /// The other files that it was read from.
    std::vector<std::filesystem::path> dependencies;
    std::vector<Element> symbols;
    /// The base, then the parts in the order of the document.
    std::vector<Layer> layers;

    /// Its root round these shapes, made so that it keeps its coordinates inside another <svg>.
    Element Holding(std::vector<Element> shapes) const;
};

/// Throws if the sheet or a file that it names is unreadable or breaks the format.
Sheet LoadSheet(const std::filesystem::path& source);

} // namespace paint
