/*
 * Declares the registration of the world's time-control types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterWorldTypes(engine::TypeRegistry& types);
