#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the minigames' types known to authored data.
void RegisterMinigameTypes(engine::TypeRegistry& types);
