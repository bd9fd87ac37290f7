#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the game's camera components known to authored data.
void RegisterWorldCameraTypes(engine::TypeRegistry& types);
