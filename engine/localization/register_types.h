/*
 * Declares the registration call for localization types; a forward declaration is enough.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterLocalizationTypes(TypeRegistry& types);

} // namespace engine
