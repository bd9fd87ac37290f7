#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the avatar's components known to authored data.
void RegisterAvatarTypes(engine::TypeRegistry& types);
