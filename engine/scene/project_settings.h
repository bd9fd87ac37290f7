#pragma once

#include "engine/base/service.h"
#include "engine/scene/asset.h"
#include "engine/scene/data_node.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// A set of layers, one bit for each. Authored as a list of layer names, or as the bits.
struct LayerMask {
    int32_t value = 0;

    /// Layer numbers wrap at 32.
    static constexpr LayerMask Of(int layer) { return {static_cast<int32_t>(1U << (layer & 31))}; }
    constexpr bool Contains(int layer) const { return (value & Of(layer).value) != 0; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers{-1};
inline constexpr LayerMask kDefaultRaycastLayers{~LayerMask::Of(kIgnoreRaycastLayer).value};

/// What the content folder's `project.yaml` tells the engine about the game.
class ProjectSettings : public Service<ProjectSettings> {
public:
    static void Describe(Type<ProjectSettings>& type);

    /// Throws when the file cannot be read.
    ProjectSettings();

    const std::string& Title() const { return _title; }
    const std::string& ResidentScene() const { return _residentScene; }
    const std::string& FirstScene() const { return _firstScene; }
    /// A scene that exists and is not the resident one, which every run has already.
    bool CanStartIn(const std::string& scene) const;

    /// The number of a layer of objects. Throws for an unknown name.
    int Layer(const std::string& name) const;
    /// The rank of a sorting layer: 0 for "Default", more toward the viewer. Throws for an unknown name.
    int SortingLayer(const std::string& name) const;

private:
    std::string _title;
    std::string _residentScene;
    std::string _firstScene;
    std::map<std::string, int> _layers;
    std::map<std::string, int> _sortingLayers;
};

} // namespace engine
