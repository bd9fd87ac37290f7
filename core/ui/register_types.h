/*
 * Declares the call that registers the UI kit's component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterUiKitTypes(engine::TypeRegistry& types);
