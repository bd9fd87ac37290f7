#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterServiceTypes(engine::TypeRegistry& types);
