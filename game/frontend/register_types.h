/*
 * Declares the front end's registration, needing no more than the registry's name.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterFrontendTypes(engine::TypeRegistry& types);
