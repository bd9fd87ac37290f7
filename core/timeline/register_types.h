/*
 * Declares the registration function, needing only the registry's forward-declared name.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterTimelineTypes(engine::TypeRegistry& types);
