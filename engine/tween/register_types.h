/*
 * Declares the one function that registers tween types with a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& types);

} // namespace engine
