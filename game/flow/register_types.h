/*
 * Declares the function that enters the flow types in a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterFlowTypes(engine::TypeRegistry& types);
