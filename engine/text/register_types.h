/*
 * Declares the call that registers fonts and the typeface loader.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterTextTypes(TypeRegistry& types);

} // namespace engine
