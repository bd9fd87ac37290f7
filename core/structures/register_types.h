/*
 * Declares the registration function; the registry is forward-declared, so including this stays
 * cheap.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterStructureTypes(engine::TypeRegistry& types);
