/*
 * Turns names into shared assets. `Load` looks for a living asset first, then for a file that a
 * registered loader takes, and last for a YAML file; what it makes goes through `Share`, so later
 * calls find the same object. The cache holds weak pointers, and only data assets are also kept
 * alive here. `LoadNamedIn` and `ReadAheadNamedIn` gather candidate names from authored data by
 * the same rule.
 */
#include "engine/scene/assets.h"

#include "engine/scene/content_files.h"
#include "engine/scene/object_template.h"
#include "engine/scene/type_registry.h"

#include <set>

namespace engine {
namespace {

// Any scalar with a slash counts as a candidate, so ordinary text such as "and/or" gets in too,
// and callers must cope with names that have no file. The set drops duplicates and puts the names
// in sorted order.
void CollectAssetNames(const DataNode& node, std::set<std::string>& names)
{
    if (node.IsScalar() && node.text.find('/') != std::string::npos)
        names.insert(node.text);
    for (const DataNode& item : node.items)
        CollectAssetNames(item, names);
}

/// Null when there is nothing new in it.
std::shared_ptr<const DataNode> ReadDescriptionAhead(const std::string& name)
{
    try {
        for (const char* extension : {".sprite", ".yaml"})
            if (ContentFiles::Get().Exists(name + extension))
                return ContentFiles::Get().ReadYamlAhead(name + extension);
    } catch (const std::exception&) {
        // Loading the asset fails the same way.
    }
    return nullptr;
}

} // namespace

void Assets::AddLoader(std::string extension, Loader loader)
{
    _loaders[std::move(extension)] = std::move(loader);
}

bool Assets::Exists(const std::string& name) const
{
    const auto hasFile = [&name](const auto& loader) { return ContentFiles::Get().Exists(name + loader.first); };
    // A living asset counts even when no file has its name.
    return FindShared(name) || std::any_of(_loaders.begin(), _loaders.end(), hasFile) ||
           ContentFiles::Get().Exists(name + ".yaml");
}

AssetRef<Asset> Assets::Load(const std::string& name)
{
    if (AssetRef<Asset> asset = FindShared(name))
        return asset;
    // The map is sorted by extension, so when a name has files for two loaders, the first
    // extension in that order wins. Any loader comes before plain YAML.
    for (const auto& [extension, loader] : _loaders) {
        if (ContentFiles::Get().Exists(name + extension)) {
            AssetRef<Asset> asset = loader(name);
            Share(name, asset);
            return asset;
        }
    }
    if (!ContentFiles::Get().Exists(name + ".yaml"))
        throw std::runtime_error(fmt::format("there is no asset '{}'", name));
    return LoadYaml(name);
}

std::vector<AssetRef<Asset>> Assets::LoadNamedIn(const DataNode& root)
{
    std::set<std::string> names;
    CollectAssetNames(root, names);
    std::vector<AssetRef<Asset>> assets;
    for (const std::string& name : names) {
        try {
            // Skips the texts that merely contain a slash, without the cost of an exception.
            if (Exists(name))
                assets.push_back(Load(name));
        } catch (const std::exception&) {
            // The field that names this asset fails the same way, and can say where it stands.
        }
    }
    return assets;
}

// Follows descriptions into the ones they name, and stops at each name that yields null. It
// touches no member of `Assets`, only `ContentFiles`.
void Assets::ReadAheadNamedIn(const DataNode& root)
{
    std::set<std::string> names;
    CollectAssetNames(root, names);
    for (const std::string& name : names)
        if (const std::shared_ptr<const DataNode> description = ReadDescriptionAhead(name))
            ReadAheadNamedIn(*description);
}

AssetRef<Asset> Assets::FindShared(const std::string& name) const
{
    const auto entry = _shared.find(name);
    // Once its last holder lets go, an asset's entry locks to null, and `Load` makes it anew.
    return entry != _shared.end() ? entry->second.lock() : nullptr;
}

AssetRef<Asset> Assets::LoadYaml(const std::string& name)
{
    const DataNode file = ContentFiles::Get().ReadYaml(name + ".yaml");
    // Each asset is shared before it loads what it names, which may be itself.
    if (const DataNode* typeName = file.Find("type")) {
        const TypeInfo& type = TypeRegistry::Get().Require(typeName->AsText(), *typeName);
        AssetRef<Asset> asset = CreateAsset(type, *typeName);
        Share(name, asset);
        ReadAsset(type, *asset, file, {});
        return asset;
    }
    const auto objectTemplate = MakeAsset<ObjectTemplate>(name);
    Share(name, objectTemplate);
    objectTemplate->OnLoaded();
    return objectTemplate;
}

void Assets::Share(const std::string& name, const AssetRef<Asset>& asset)
{
    // An empty reference throws here, before anything is recorded under the name.
    asset->SetName(name);
    _shared[name] = asset;
    // The strong reference keeps a data asset until `Clear`. `FindLoaded` relies on the order of
    // this list.
    if (AssetRef<DataAsset> data = asset.As<DataAsset>())
        _dataAssets.push_back(std::move(data));
}

} // namespace engine
