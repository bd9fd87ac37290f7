/*
 * Names the target's type in the exception by dropping the asterisk that ends the pointer's name.
 */
#include "engine/base/ref.h"

#include "engine/base/errors.h"
#include "engine/base/type_name.h"

namespace engine {

void ThrowEmptyReference(const std::type_info& pointerType)
{
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw EmptyReference(name);
}

} // namespace engine
