/*
 * Adds one input component to the type registry and gives the asset store a loader that builds
 * input actions from JSON content.
 */
#include "engine/input/register_types.h"

#include "engine/input/gestures.h"
#include "engine/input/input_action_asset.h"
#include "engine/scene/assets.h"
#include "engine/scene/content_files.h"
#include "engine/scene/type_registry.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& types)
{
    types.Add<FingerSelectable>();

    constexpr const char* kExtension = ".actions.json";
    // The extension is cut from the name the loader gets, so it is put back to read the file.
    Assets::Get().AddLoader(kExtension, [](const std::string& name) {
        return InputActionAsset::FromJson(ContentFiles::Get().Read(name + kExtension));
    });
}

} // namespace engine
