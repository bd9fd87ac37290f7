#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the core library's camera components known to authored data.
void RegisterCoreCameraTypes(engine::TypeRegistry& types);
