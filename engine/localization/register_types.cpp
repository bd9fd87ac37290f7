/*
 * Adds the language switch to the type registry, so that scenes can use it.
 */
#include "engine/localization/register_types.h"

#include "engine/localization/language_switch.h"
#include "engine/scene/type_registry.h"

namespace engine {

void RegisterLocalizationTypes(TypeRegistry& types)
{
    types.Add<LanguageSwitch>();
}

} // namespace engine
