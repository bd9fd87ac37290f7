#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the cursors, the touch marker and the device listener known to authored data.
void RegisterGameInputTypes(engine::TypeRegistry& types);
