#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the sound components and assets known to authored data.
void RegisterAudioTypes(engine::TypeRegistry& types);
