/*
 * Declares the call that puts the navigation components into a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);

} // namespace engine
