#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace engine {

/// Tells whether one particular object still lives, even after its memory has gone to another. Main thread only.
class Lifetime {
public:
    bool IsAlive() const { return _generation != 0 && s_generations[_slot] == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    static Lifetime Begin();
    void End() const;

    static inline constinit std::vector<uint32_t> s_generations;
    static inline constinit std::vector<uint32_t> s_freeSlots;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// Anything that a `Ref` can point at, and that can own a listener, a routine or a tween.
class Object {
public:
    Object() : _lifetime(Lifetime::Begin()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    Lifetime GetLifetime() const { return _lifetime; }
    /// What the log calls this object.
    virtual std::string Path() const;

protected:
    /// Empties every `Ref` to this object ahead of its destructor.
    void Expire() { _lifetime.End(); }

private:
    Lifetime _lifetime;
};

/// Logs a failure; `culprit` is null when it did not survive the call that failed.
void ReportFailure(const Object* culprit, const std::exception& failure);

/// Runs `work` on an object's behalf. A failure is logged with the object's path and goes no further.
template <class Work>
bool Guarded(const Object& owner, Work&& work)
{
    const Lifetime lifetime = owner.GetLifetime();
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(lifetime.IsAlive() ? &owner : nullptr, failure);
        return false;
    }
}

} // namespace engine
