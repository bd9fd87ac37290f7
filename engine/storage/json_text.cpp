#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Values are copied and compared by recursion, so hostile text must not choose its depth.
constexpr int kDeepestNesting = 32;

Json FromDocument(const Document& document)
{
    if (document.is_object()) {
        Json::Members members;
        for (const auto& member : document.items())
            members.push_back({member.key(), FromDocument(member.value())});
        return Json(std::move(members));
    }
    if (document.is_array()) {
        Json::List items;
        std::transform(document.begin(), document.end(), std::back_inserter(items), FromDocument);
        return Json(std::move(items));
    }
    const bool isTooLarge = document.is_number_unsigned() && !std::in_range<int64_t>(document.get<uint64_t>());
    if (document.is_number_float() || isTooLarge)
        return Json(document.get<double>());
    if (document.is_number())
        return Json(document.get<int64_t>());
    if (document.is_boolean())
        return Json(document.get<bool>());
    return document.is_string() ? Json(document.get<std::string>()) : Json(std::monostate());
}

struct ToDocument {
    Document operator()(std::monostate /*null*/) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }

    Document operator()(const Json::List& items) const
    {
        Document list = Document::array();
        for (const Json& item : items)
            list.push_back(std::visit(*this, item.Held()));
        return list;
    }

    Document operator()(const Json::Members& members) const
    {
        Document object = Document::object();
        for (const JsonMember& member : members)
            object[member.key] = std::visit(*this, member.value.Held());
        return object;
    }
};

bool RefuseDeepNesting(int depth, Document::parse_event_t event, Document& /*value*/)
{
    // The library counts a container's depth from the values inside it, so an empty one would pass a level deeper.
    const bool opens = event == Document::parse_event_t::object_start || event == Document::parse_event_t::array_start;
    if (depth + (opens ? 1 : 0) > kDeepestNesting)
        throw JsonError("it is nested too deeply");
    return true;
}

} // namespace

Json Json::Parse(std::string_view text)
{
    // The library ends the text at a NUL byte, which JSON allows nowhere, so a damaged tail would pass unseen.
    if (text.find('\0') != std::string_view::npos)
        throw JsonError("it is not JSON");
    const Document document = Document::parse(text, RefuseDeepNesting, false);
    if (document.is_discarded())
        throw JsonError("it is not JSON");
    return FromDocument(document);
}

std::string Json::ToText(int indentation) const
{
    return std::visit(ToDocument(), _value).dump(indentation, ' ', false, Document::error_handler_t::replace);
}

} // namespace engine
