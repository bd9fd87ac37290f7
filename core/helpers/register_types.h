/*
 * Declares the call that adds the helper components to a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterHelperTypes(engine::TypeRegistry& types);
