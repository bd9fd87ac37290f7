/*
 * Parses YAML text into a tree of `DataNode` values that carry their key, file and line. The
 * converter walks the library's tree depth first and stops at fixed limits. The accessors check a
 * value's shape before handing it out, and throw a `ContentError` built from the node's own place.
 */
#include "engine/scene/data_node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::string Place(const DataNode& node)
{
    const std::string line = fmt::format("{}:{}", node.file ? *node.file : "", node.line);
    return node.key.empty() ? line : fmt::format("{}: '{}'", line, node.key);
}

/// Turns the library's tree into ours, within limits: an alias can make a small file endless.
class Converter {
public:
    void Convert(const YAML::Node& source, DataNode& node, int depth)
    {
        // The root has depth 0, so depth 100 still passes and 101 throws. Depth stops an alias
        // that contains itself; the count stops aliases that multiply, as nine nested levels of
        // ten would give a thousand million values.
        if (depth > kDeepest || ++_count > kMostValues)
            throw ContentError(node, "the file nests too deeply or holds too much");
        if (source.IsScalar()) {
            node.kind = DataNode::Kind::Scalar;
            node.text = source.Scalar();
        } else if (source.IsSequence()) {
            node.kind = DataNode::Kind::List;
            // The reference from `Append` holds while its item is converted, because that adds
            // only to the item's own list. The next `Append` to this node may move the earlier
            // items.
            for (const YAML::Node& item : source)
                Convert(item, Append(node, node.key, item), depth + 1);
        } else if (source.IsMap()) {
            node.kind = DataNode::Kind::Map;
            for (const auto& entry : source)
                Convert(entry.second, AppendEntry(node, entry.first), depth + 1);
        }
    }

private:
    static constexpr int kDeepest = 100;
    static constexpr int kMostValues = 1'000'000;

    static DataNode& Append(DataNode& parent, const std::string& key, const YAML::Node& place)
    {
        // The library counts lines from 0, people from 1.
        return parent.items.emplace_back(DataNode{.key = key, .file = parent.file, .line = place.Mark().line + 1});
    }

    static DataNode& AppendEntry(DataNode& map, const YAML::Node& key)
    {
        // Must come before `Append`, or the search would find the new entry itself.
        const bool isRepeated = map.Find(key.Scalar()) != nullptr;
        DataNode& entry = Append(map, key.Scalar(), key);
        // Thrown only after the entry exists, so that the message points at the line of the second
        // key and not at the map.
        if (isRepeated)
            throw ContentError(entry, "this key is given twice");
        return entry;
    }

    int _count = 0;
};

} // namespace

const DataNode* DataNode::Find(std::string_view name) const
{
    if (!IsMap())
        return nullptr;
    const auto entry = std::find_if(items.begin(), items.end(), [name](const auto& item) { return item.key == name; });
    return entry != items.end() ? &*entry : nullptr;
}

DataNode* DataNode::Find(std::string_view name)
{
    // `as_const` selects the const overload; without it this function would call itself for ever.
    // Casting the const away is allowed because this node is not const here.
    return const_cast<DataNode*>(std::as_const(*this).Find(name));
}

const DataNode& DataNode::Require(std::string_view name) const
{
    const DataNode* entry = Find(name);
    if (entry == nullptr)
        throw ContentError(*this, fmt::format("'{}' is missing", name));
    return *entry;
}

const std::string& DataNode::AsText() const
{
    if (!IsScalar())
        throw ContentError(*this, "expected a single value");
    return text;
}

const std::vector<DataNode>& DataNode::AsList() const
{
    // A key with nothing after it is null and has no items, so callers can loop over the result
    // without a special case.
    if (!IsList() && !IsNull())
        throw ContentError(*this, "expected a list");
    return items;
}

const std::vector<DataNode>& DataNode::AsMap() const
{
    if (!IsMap() && !IsNull())
        throw ContentError(*this, "expected keys with values");
    return items;
}

ContentError::ContentError(const DataNode& where, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", Place(where), problem))
{
}

DataNode ParseYaml(const std::string& text, const std::string& fileName)
{
    DataNode root{.file = std::make_shared<const std::string>(fileName), .line = 1};
    try {
        Converter().Convert(YAML::Load(text), root, 0);
    } catch (const YAML::Exception& failure) {
        // Only the library's own failures are caught here. A `ContentError` from the converter
        // passes through with the more exact place it already has.
        root.line = failure.mark.line + 1;
        throw ContentError(root, failure.msg);
    }
    return root;
}

} // namespace engine
