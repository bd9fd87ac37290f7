/*
 * Declares the function that fills a registry with scene types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterSceneTypes(TypeRegistry& types);

} // namespace engine
