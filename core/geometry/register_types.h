/*
 * Declares the registration of geometry types, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterGeometryTypes(engine::TypeRegistry& types);
