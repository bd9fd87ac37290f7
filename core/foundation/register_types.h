#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterFoundationTypes(engine::TypeRegistry& types);
