#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the core library's types known to authored data.
void RegisterCoreTypes(engine::TypeRegistry& types);
