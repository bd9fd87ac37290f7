#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the melody game and the toy piano known to authored data.
void RegisterPianoTypes(engine::TypeRegistry& types);
