/*
 * Lets callers register the frame wall's components without including their headers.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterFrameWallTypes(engine::TypeRegistry& types);
