#include "engine/scene/template_parameters.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kSpread = "...$";

class Parameters {
public:
    Parameters(const DataNode* declared, const DataNode& arguments)
    {
        if (declared != nullptr)
            _values.items = declared->AsMap();
        for (const DataNode& argument : arguments.AsMap()) {
            DataNode* value = _values.Find(argument.key);
            if (value == nullptr)
                throw ContentError(argument, "the template has no such parameter");
            if (!argument.IsNull())
                *value = argument;
        }
        for (const DataNode& value : _values.items)
            if (value.text == "required")
                throw ContentError(arguments, fmt::format("the template needs '{}'", value.key));
    }

    DataNode FillIn(const DataNode& node) const
    {
        const bool isWholeValue = node.text.starts_with('$') && !node.text.starts_with("${");
        DataNode filled = isWholeValue ? Value(node.text.substr(1), node) : FillInInside(node);
        filled.key = Interpolate(node.key, node);
        return filled;
    }

private:
    const DataNode& Value(std::string_view name, const DataNode& where) const
    {
        const DataNode* value = _values.Find(name);
        if (value == nullptr)
            throw ContentError(where, fmt::format("the template has no parameter '{}'", name));
        return *value;
    }

    DataNode FillInInside(const DataNode& node) const
    {
        DataNode filled{.kind = node.kind, .text = Interpolate(node.text, node), .file = node.file, .line = node.line};
        for (const DataNode& item : node.items) {
            if (node.IsList() && item.text.starts_with(kSpread)) {
                const std::vector<DataNode>& spread = Value(item.text.substr(kSpread.size()), item).AsList();
                filled.items.insert(filled.items.end(), spread.begin(), spread.end());
            } else {
                filled.items.push_back(FillIn(item));
            }
        }
        return filled;
    }

    std::string Interpolate(std::string text, const DataNode& where) const
    {
        for (size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
            const size_t end = text.find('}', start);
            if (end == std::string::npos)
                throw ContentError(where, "'${' is never closed");
            const DataNode& value = Value(text.substr(start + 2, end - start - 2), where);
            const std::string& replacement = value.IsNull() ? value.text : value.AsText();
            text.replace(start, end + 1 - start, replacement);
            start += replacement.size();
        }
        return text;
    }

    DataNode _values{.kind = DataNode::Kind::Map};
};

} // namespace

DataNode FillInParameters(const DataNode& file, const DataNode& arguments)
{
    const Parameters parameters(file.Find("parameters"), arguments);
    DataNode body{.kind = DataNode::Kind::Map, .file = file.file, .line = file.line};
    for (const DataNode& entry : file.AsMap())
        if (entry.key != "parameters")
            body.items.push_back(parameters.FillIn(entry));
    return body;
}

} // namespace engine
