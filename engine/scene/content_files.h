#pragma once

#include "engine/base/service.h"
#include "engine/scene/data_node.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

namespace engine {

/// The baked content folder. Files are named relative to it and cannot lie outside it. Any thread may read.
class ContentFiles : public Service<ContentFiles> {
public:
    explicit ContentFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool Exists(const std::string& name) const;
    /// Where the file lies on disk, for libraries that open files themselves. Throws for a name that leaves the folder.
    std::filesystem::path PathOf(const std::string& name) const;
    /// The file's bytes. Throws when it cannot be read.
    std::string Read(const std::string& name) const;
    DataNode ReadYaml(const std::string& name) const;

    /// Reads a YAML file now, so that `ReadYaml` only has to copy it until `ForgetReadAhead`. Null when that has been
    /// done already. Throws as `ReadYaml` does.
    std::shared_ptr<const DataNode> ReadYamlAhead(const std::string& name);
    void ForgetReadAhead();

    /// Makes a file that exists only in memory and hides any file of that name, so a test can carry its own content.
    void Overlay(const std::string& name, std::string bytes);

private:
    std::optional<std::string> FindOverlaid(const std::string& name) const;
    std::shared_ptr<const DataNode> FindReadAhead(const std::string& name) const;

    const std::filesystem::path _folder;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _overlaid;
    std::map<std::string, std::shared_ptr<const DataNode>> _readAhead;
};

} // namespace engine
