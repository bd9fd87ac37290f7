#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes every type above the engine known to authored data.
void RegisterAllTypes(engine::TypeRegistry& types);
