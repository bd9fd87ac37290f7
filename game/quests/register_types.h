#pragma once

namespace engine {
class TypeRegistry;
}

/// Hotspots, hidden objects, their quests and givers, and the panels that show them.
void RegisterQuestTypes(engine::TypeRegistry& types);
