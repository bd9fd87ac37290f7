#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the small behaviours that bring a painting to life known to authored data.
void RegisterBehaviourTypes(engine::TypeRegistry& types);
