/*
 * Declares the call that adds the story components to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterStoryTypes(TypeRegistry& types);

} // namespace engine
