#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterDebugToolTypes(engine::TypeRegistry& types);
