/*
 * Declares the registration call for input types; a forward declaration is enough.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);

} // namespace engine
