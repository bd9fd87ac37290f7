#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the paint games known to authored data.
void RegisterPaintLayersTypes(engine::TypeRegistry& types);
