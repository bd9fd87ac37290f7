#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the figures that move by themselves known to authored data.
void RegisterFigureTypes(engine::TypeRegistry& types);
