#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes spot the difference known to authored data.
void RegisterSpotDifferenceTypes(engine::TypeRegistry& types);
