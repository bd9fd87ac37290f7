#pragma once

namespace engine {
class TypeRegistry;
}

/// Makes the stitching puzzle known to authored data.
void RegisterStitchingTypes(engine::TypeRegistry& types);
