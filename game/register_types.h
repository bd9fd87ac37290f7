#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the game's types known to authored data.
void RegisterGameTypes(engine::TypeRegistry& types);
