/*
 * Converts between XML text and a tree of Elements. ParseXml has GLib call the handlers below,
 * which share one stack: OnStart pushes an element, OnText adds to the top one, and OnEnd moves it
 * into its parent. ToXml walks the tree the other way.
 */
#include "tools/paint/xml.h"

#include <fmt/format.h>
#include <glib.h>

#include <stdexcept>

namespace paint {
namespace {

/// The elements that have begun and not yet ended, below one that stands for the document.
using OpenElements = std::vector<Element>;

void OnStart(GMarkupParseContext*, const char* name, const char** keys, const char** values, void* open, GError** error)
{
    Element& element = static_cast<OpenElements*>(open)->emplace_back(Element{name});
    // Stops at the first error. A repeated key fails to emplace, and the error set here ends the
    // parse.
    for (; *keys && !*error; ++keys, ++values)
        if (!element.attributes.emplace(*keys, *values).second)
            g_set_error(error, G_MARKUP_ERROR, G_MARKUP_ERROR_PARSE, "<%s> has %s twice", name, *keys);
}

void OnEnd(GMarkupParseContext*, const char*, void* open, GError**)
{
    OpenElements& elements = *static_cast<OpenElements*>(open);
    // Moved out before the pop destroys it. The document's element at the bottom ensures that a
    // parent is left, even for the root.
    Element ended = std::move(elements.back());
    elements.pop_back();
    elements.back().children.push_back(std::move(ended));
}

void OnText(GMarkupParseContext*, const char* text, gsize length, void* open, GError**)
{
    const std::string_view piece(text, length);
    // Drops pieces that are only indentation. Text on both sides of a child is joined: "a<b/>c"
    // gives "ac".
    if (piece.find_first_not_of(" \t\r\n") != std::string_view::npos)
        static_cast<OpenElements*>(open)->back().text += piece;
}

std::string Escape(const std::string& text)
{
    // Quotes are escaped too, so the result also fits inside an attribute.
    g_autofree char* escaped = g_markup_escape_text(text.c_str(), -1);
    return escaped;
}

} // namespace

Element ParseXml(std::string_view text)
{
    constexpr GMarkupParser kParser{OnStart, OnEnd, OnText, nullptr, nullptr};
    constexpr auto kFlags = GMarkupParseFlags(G_MARKUP_TREAT_CDATA_AS_TEXT | G_MARKUP_PREFIX_ERROR_POSITION);
    // Starts with the nameless element that stands for the document.
    OpenElements open(1);
    g_autoptr(GMarkupParseContext) context = g_markup_parse_context_new(&kParser, kFlags, &open, nullptr);
    g_autoptr(GError) error = nullptr;
    if (!g_markup_parse_context_parse(context, text.data(), gssize(text.size()), &error) ||
        !g_markup_parse_context_end_parse(context, &error))
        throw std::runtime_error(error->message);
    if (open.front().children.size() != 1)
        throw std::runtime_error("there must be exactly one root element");
    return std::move(open.front().children.front());
}

std::string ToXml(const Element& element)
{
    std::string xml = fmt::format("<{}", element.name);
    for (const auto& [key, value] : element.attributes)
        xml += fmt::format(" {}=\"{}\"", key, Escape(value));
    xml += fmt::format(">{}", Escape(element.text));
    for (const Element& child : element.children)
        xml += ToXml(child);
    return fmt::format("{}</{}>", xml, element.name);
}

} // namespace paint
