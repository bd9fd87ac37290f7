/*
 * Fills the settings from `project.yaml` through the same field descriptions that other authored
 * types use, then answers lookups by name. `ContentFiles` must exist before the constructor runs.
 */
#include "engine/scene/project_settings.h"

#include "engine/scene/content_files.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

int Require(const std::map<std::string, int>& numbers, std::string_view kind, const std::string& name)
{
    const auto entry = numbers.find(name);
    // An unknown name throws instead of yielding a number, since 0 is a valid answer. `kind`
    // serves only the message.
    if (entry == numbers.end())
        throw std::out_of_range(fmt::format("there is no {} '{}'", kind, name));
    return entry->second;
}

} // namespace

void ProjectSettings::Describe(Type<ProjectSettings>& type)
{
    // These strings are the keys in the file, so changing one breaks existing content.
    type.Field("title", &ProjectSettings::_title)
        .Field("residentScene", &ProjectSettings::_residentScene)
        .Field("firstScene", &ProjectSettings::_firstScene)
        .Field("layers", &ProjectSettings::_layers)
        .Field("sortingLayers", &ProjectSettings::_sortingLayers);
}

ProjectSettings::ProjectSettings()
{
    ReadValue(*this, ContentFiles::Get().ReadYaml("project.yaml"), {});
}

bool ProjectSettings::CanStartIn(const std::string& scene) const
{
    // The resident scene is refused even though its file exists.
    return scene != _residentScene && SceneLoader::Exists(scene);
}

int ProjectSettings::Layer(const std::string& name) const
{
    return Require(_layers, "layer", name);
}

int ProjectSettings::SortingLayer(const std::string& name) const
{
    return Require(_sortingLayers, "sorting layer", name);
}

} // namespace engine
