/*
 * Declares the registration of the camera types; a forward declaration of the registry suffices.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& types);

} // namespace engine
