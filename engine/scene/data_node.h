#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an authored file. It remembers where it was written, so that a mistake can be pointed at.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    /// The key that the value stands under; a list's items carry the list's.
    std::string key;
    std::string text;
    /// A list's items or a map's entries, in authored order.
    std::vector<DataNode> items;
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// A map's entry, or null.
    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name);

    // Each of these throws a `ContentError` when the value has another shape. Null counts as an empty list or map.
    const DataNode& Require(std::string_view name) const;
    const std::string& AsText() const;
    const std::vector<DataNode>& AsList() const;
    const std::vector<DataNode>& AsMap() const;
};

/// A mistake in authored content. The message names the file, the line and the key.
class ContentError : public std::runtime_error {
public:
    ContentError(const DataNode& where, std::string_view problem);
};

/// Throws a `ContentError` for text that is not YAML. Any thread may call it.
DataNode ParseYaml(const std::string& text, const std::string& fileName);

} // namespace engine
