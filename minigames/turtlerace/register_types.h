#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the turtle race known to authored data.
void RegisterTurtleRaceTypes(engine::TypeRegistry& types);
