#include "engine/scene/template_expansion.h"

#include "engine/scene/content_files.h"
#include "engine/scene/template_parameters.h"

#include <map>

namespace engine {
namespace {

DataNode EmptyMapAt(const DataNode& place, std::string key)
{
    return {.kind = DataNode::Kind::Map, .key = std::move(key), .file = place.file, .line = place.line};
}

/// The map's entry of that key, which is added as an empty map when it is missing.
DataNode& EntryFor(DataNode& map, const std::string& key, const DataNode& place)
{
    DataNode* entry = map.Find(key);
    return entry != nullptr ? *entry : map.items.emplace_back(EmptyMapAt(place, key));
}

/// A single binding may be written without its list.
std::vector<DataNode> ItemsOf(const DataNode& node)
{
    return node.IsMap() && !node.items.empty() ? std::vector{node} : node.items;
}

void Append(DataNode& map, const DataNode& entry)
{
    DataNode& list = EntryFor(map, entry.key.substr(0, entry.key.size() - 1), entry);
    list.items = ItemsOf(list);
    list.kind = DataNode::Kind::List;
    for (DataNode& item : ItemsOf(entry))
        list.items.push_back(std::move(item));
}

void Override(DataNode& map, const DataNode& entry)
{
    DataNode* existing = map.Find(entry.key);
    if (entry.key.ends_with('+')) {
        Append(map, entry);
    } else if (entry.IsMap()) {
        DataNode& merged = EntryFor(map, entry.key, entry);
        // Half of one binding and half of another would be neither.
        if (!merged.IsMap() || entry.Find("call") != nullptr)
            merged = EmptyMapAt(entry, entry.key);
        for (const DataNode& inner : entry.items)
            Override(merged, inner);
    } else if (existing == nullptr) {
        map.items.push_back(entry);
    } else if (!entry.IsNull()) {
        *existing = entry;
    }
}

bool IsLeftOut(const DataNode& object)
{
    const DataNode* when = object.Find("when");
    return when != nullptr && (when->IsNull() || when->text == "false");
}

class Expander {
public:
    void ApplyFamily(DataNode& family, const DataNode& authored, int depth)
    {
        for (const DataNode& member : authored.AsMap())
            if (!IsLeftOut(member))
                ApplyObject(EntryFor(family, member.key, member), member, depth + 1);
    }

    void ApplyObject(DataNode& object, const DataNode& authored, int depth)
    {
        if (depth > kDeepest || ++_steps > kMostSteps)
            throw ContentError(authored, "objects nest too deeply: does a template contain itself?");
        if (const DataNode* name = authored.Find("template")) {
            const DataNode* with = authored.Find("with");
            ApplyObject(object, FillInParameters(File(*name), with ? *with : EmptyMapAt(*name, "with")), depth + 1);
        }
        for (const DataNode& entry : authored.AsMap()) {
            if (entry.key == "children")
                ApplyFamily(EntryFor(object, entry.key, entry), entry, depth);
            else if (!IsDirective(entry, authored))
                Override(object, entry);
        }
    }

private:
    static constexpr int kDeepest = 64;
    static constexpr int kMostSteps = 100'000;

    static bool IsDirective(const DataNode& entry, const DataNode& object)
    {
        return entry.key == "template" || entry.key == "when" || (entry.key == "with" && object.Find("template"));
    }

    const DataNode& File(const DataNode& name)
    {
        const std::string fileName = name.AsText() + ".yaml";
        if (!_files.contains(fileName)) {
            if (!ContentFiles::Get().Exists(fileName))
                throw ContentError(name, fmt::format("there is no template '{}'", name.text));
            _files.emplace(fileName, ContentFiles::Get().ReadYaml(fileName));
        }
        return _files.at(fileName);
    }

    std::map<std::string, DataNode> _files;
    int _steps = 0;
};

} // namespace

DataNode ExpandScene(const std::string& fileName)
{
    const DataNode file = ContentFiles::Get().ReadYaml(fileName);
    for (const DataNode& entry : file.AsMap())
        if (entry.key != "objects")
            throw ContentError(entry, "a scene holds only 'objects'");
    DataNode objects = EmptyMapAt(file, "objects");
    Expander().ApplyFamily(objects, file.Require("objects"), 0);
    return objects;
}

DataNode ExpandTemplate(const std::string& templateName)
{
    const DataNode file = ContentFiles::Get().ReadYaml(templateName + ".yaml");
    DataNode object = EmptyMapAt(file, templateName.substr(templateName.rfind('/') + 1));
    Expander().ApplyObject(object, FillInParameters(file, EmptyMapAt(file, "parameters")), 0);
    return object;
}

} // namespace engine
