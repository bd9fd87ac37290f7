#pragma once

#include "engine/base/errors.h"
#include "engine/base/service.h"
#include "engine/scene/asset.h"
#include "engine/scene/data_node.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

/// Loads assets by name, which is the file's path in the content folder less its extension, and shares each one.
/// A YAML file holds an asset of the registered `type` that it names, or else a template.
class Assets : public Service<Assets> {
public:
    /// Makes the asset of a name. Slow decoding belongs in a job.
    using Loader = std::function<AssetRef<Asset>(const std::string& name)>;

    void AddLoader(std::string extension, Loader loader);

    bool Exists(const std::string& name) const;
    /// Throws when there is no such asset or its file cannot be used.
    AssetRef<Asset> Load(const std::string& name);

    template <class T>
    AssetRef<T> Load(const std::string& name)
    {
        AssetRef<T> asset = Load(name).As<T>();
        if (!asset)
            throw std::runtime_error(fmt::format("'{}' is not a {}", name, TypeName<T>()));
        return asset;
    }

    /// Loads every asset that some value below `root` names. Holding the result keeps them in memory.
    std::vector<AssetRef<Asset>> LoadNamedIn(const DataNode& root);
    /// Parses the descriptions that `LoadNamedIn` will need, which is most of its work. Any thread may call it.
    static void ReadAheadNamedIn(const DataNode& root);

    /// The data asset of this type that was loaded first, if any.
    template <class T>
    AssetRef<T> FindLoaded() const
    {
        for (const AssetRef<DataAsset>& asset : _dataAssets)
            if (AssetRef<T> match = asset.As<T>())
                return match;
        return nullptr;
    }

    /// Lets go of the data assets, at the end of the run.
    void Clear() { _dataAssets.clear(); }

private:
    AssetRef<Asset> FindShared(const std::string& name) const;
    AssetRef<Asset> LoadYaml(const std::string& name);
    void Share(const std::string& name, const AssetRef<Asset>& asset);

    std::map<std::string, Loader> _loaders;
    std::map<std::string, std::weak_ptr<Asset>> _shared;
    std::vector<AssetRef<DataAsset>> _dataAssets;
};

} // namespace engine
