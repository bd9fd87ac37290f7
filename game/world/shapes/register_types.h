/*
 * Declares the registration of the shape component.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterShapeTypes(engine::TypeRegistry& types);
