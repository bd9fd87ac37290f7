#include "engine/base/object.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace engine {

Lifetime Lifetime::Begin()
{
    if (s_freeSlots.empty()) {
        s_freeSlots.push_back(static_cast<uint32_t>(s_generations.size()));
        s_generations.push_back(1);
    }
    Lifetime lifetime;
    lifetime._slot = s_freeSlots.back();
    lifetime._generation = s_generations[lifetime._slot];
    s_freeSlots.pop_back();
    return lifetime;
}

void Lifetime::End() const
{
    // A slot whose count wraps round to zero is retired, so no old handle can ever match it again.
    if (IsAlive() && ++s_generations[_slot] != 0)
        s_freeSlots.push_back(_slot);
}

std::string Object::Path() const
{
    return TypeName(typeid(*this));
}

void ReportFailure(const Object* culprit, const std::exception& failure)
{
    Log::Error("{}: {}", culprit != nullptr ? culprit->Path() : "a destroyed object", failure.what());
}

} // namespace engine
