#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the parts of a level known to authored data.
void RegisterLevelTypes(engine::TypeRegistry& types);
