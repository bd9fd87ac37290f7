#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the triggers that the avatar sets off known to authored data.
void RegisterTriggerTypes(engine::TypeRegistry& types);
