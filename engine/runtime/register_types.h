#pragma once

namespace engine {

class TypeRegistry;

/// Makes the engine's own types known to authored data.
void RegisterEngineTypes(TypeRegistry& types);

} // namespace engine
