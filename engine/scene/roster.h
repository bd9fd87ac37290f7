#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace engine {

/// The enabled components that a system works on, in the order in which they were enabled.
/// A component adds itself in its enable step and drops out by itself when it is disabled or destroyed.
template <class T>
class Roster {
public:
    void Add(T& member)
    {
        // A roster that nobody walks must not grow for ever.
        if (_entries.size() == _entries.capacity())
            DropIf([](const T&) { return false; });
        _entries.push_back({member, member._timesEnabled});
    }

    /// `visit` may enable, disable and destroy anything. Members that it adds are left for the next walk.
    template <class Visit>
    void ForEach(Visit visit)
    {
        bool sawStale = false;
        {
            const Walk walk(_walks);
            for (size_t i = 0, count = _entries.size(); i < count; ++i) {
                if (T* member = _entries[i].Current())
                    visit(*member);
                else
                    sawStale = true;
            }
        }
        if (sawStale)
            DropIf([](const T&) { return false; });
    }

    /// Takes members off early. Does nothing during a walk.
    template <class Test>
    void DropIf(Test shouldDrop)
    {
        if (_walks == 0)
            std::erase_if(_entries, [&](const Entry& entry) { return !entry.Current() || shouldDrop(*entry.member); });
    }

    bool IsEmpty() const
    {
        return std::none_of(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.Current(); });
    }

private:
    struct Entry {
        Ref<T> member;
        /// Tells this entry from the one that the member adds when it is enabled again.
        uint32_t timesEnabled = 0;

        T* Current() const
        {
            T* live = member.Get();
            return live != nullptr && live->IsActiveAndEnabled() && live->_timesEnabled == timesEnabled ? live
                                                                                                        : nullptr;
        }
    };

    struct Walk {
        explicit Walk(int& counter) : walks(++counter) {}
        ~Walk() { --walks; }
        int& walks;
    };

    std::vector<Entry> _entries;
    int _walks = 0;
};

} // namespace engine
