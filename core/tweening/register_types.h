/*
 * Declares the call that adds the tween players to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterTweeningTypes(engine::TypeRegistry& types);
