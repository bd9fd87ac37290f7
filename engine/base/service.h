#pragma once

#include "engine/base/errors.h"
#include "engine/base/type_name.h"

#include <cassert>

namespace engine {

/// A piece of the engine of which one exists at a time. The runtime owns it; everybody else reaches it by `Get`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get()
    {
        if (s_current == nullptr)
            throw EmptyReference(TypeName<T>());
        return static_cast<T&>(*s_current);
    }

protected:
    Service()
    {
        assert(s_current == nullptr && "only one runtime may exist at a time");
        s_current = this;
    }

    ~Service() { s_current = nullptr; }

private:
    static inline Service* s_current = nullptr;
};

} // namespace engine
