/*
 * Registers fonts as a type, and a loader that builds a typeface from the content file of that
 * name with `.typeface` appended.
 */
#include "engine/text/register_types.h"

#include "engine/scene/assets.h"
#include "engine/scene/content_files.h"
#include "engine/scene/type_registry.h"
#include "engine/text/font.h"

namespace engine {

void RegisterTextTypes(TypeRegistry& types)
{
    types.Add<Font>();
    Assets::Get().AddLoader(".typeface", [](const std::string& name) {
        return MakeAsset<Typeface>(ContentFiles::Get().Read(name + ".typeface"));
    });
}

} // namespace engine
