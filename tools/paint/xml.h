#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace paint {

/// As much of XML as a sheet needs: comments are dropped, and an element's text goes before its children.
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes{};
    std::vector<Element> children{};
    std::string text{};

    bool Has(const std::string& key) const { return attributes.contains(key); }
    std::string Get(const std::string& key, const std::string& fallback = "") const
    {
        return Has(key) ? attributes.at(key) : fallback;
    }
};

/// Returns the root element. Throws, with the line, if the text is malformed.
Element ParseXml(std::string_view text);

std::string ToXml(const Element& element);

} // namespace paint
