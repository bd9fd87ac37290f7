#pragma once

#include "engine/physics/collider_base.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/roster.h"

namespace engine {

template <class ColliderType>
struct Hit {
    Ref<ColliderType> collider;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

/// The enabled colliders and bodies of either the 2D or the 3D world, and the contacts between them.
/// A contact needs a trigger on one side and a body on one side; a body holds the colliders on and below its object.
template <class ColliderType>
class PhysicsSpace {
public:
    using Hits = std::vector<Hit<ColliderType>>;

    void Add(ColliderType& collider)
    {
        collider._serial = ++_lastSerial;
        _colliders.Add(collider);
    }

    void AddBody(Component& body) { _bodies.Add(body); }

    /// Replaces `hits` by what `cast(collider)` gives for each collider on those layers, nearest first.
    template <class Cast>
    void CastAll(LayerMask layers, Hits& hits, Cast cast)
    {
        hits.clear();
        _colliders.ForEach([&](ColliderType& collider) {
            if (!layers.Contains(collider.Owner().Layer()))
                return;
            if (const std::optional<Hit<ColliderType>> hit = cast(collider)) {
                const auto isFarther = [&hit](const auto& other) { return other.distance > hit->distance; };
                hits.insert(std::find_if(hits.begin(), hits.end(), isFarther), *hit);
            }
        });
    }

    /// Tells listeners what has changed since the last call: exits, then enters, oldest colliders first.
    void ReportContacts()
    {
        std::swap(_contacts, _previous);
        FindContacts();
        ReportMissing(_previous, _contacts, &ColliderType::ReportExit);
        ReportMissing(_contacts, _previous, &ColliderType::ReportEnter);
    }

private:
    struct Member {
        ColliderType* collider = nullptr;
        const SceneObject* body = nullptr;
    };

    struct Side {
        Ref<ColliderType> collider;
        uint64_t serial = 0;

        bool IsCurrent() const { return collider && collider->IsActiveAndEnabled() && collider->_serial == serial; }
    };

    struct Contact {
        Side older;
        Side newer;

        bool operator<(const Contact& other) const
        {
            return std::pair(older.serial, newer.serial) < std::pair(other.older.serial, other.newer.serial);
        }
    };

    void GatherMembers()
    {
        _members.clear();
        _colliders.ForEach([this](ColliderType& collider) { _members.push_back({&collider}); });
        _bodies.ForEach([this](const Component& body) {
            const SceneObject& holder = body.Owner();
            for (Member& member : _members)
                if (member.collider->Owner().IsWithin(holder) && (!member.body || holder.IsWithin(*member.body)))
                    member.body = &holder;
        });
    }

    /// Bodies are few, so testing each against everything beats keeping a tree up to date.
    void FindContacts()
    {
        _contacts.clear();
        if (_bodies.IsEmpty())
            return;
        GatherMembers();
        for (const Member& mover : _members) {
            if (mover.body == nullptr)
                continue;
            for (const Member& other : _members) {
                const bool isTestedAlready = other.body != nullptr && &other < &mover;
                if (other.body != mover.body && !isTestedAlready)
                    AddIfTouching(*mover.collider, *other.collider);
            }
        }
        std::sort(_contacts.begin(), _contacts.end());
    }

    void AddIfTouching(ColliderType& a, ColliderType& b)
    {
        if (!(a.IsTrigger() || b.IsTrigger()) || !a.Overlaps(b))
            return;
        const Side first{a, a._serial};
        const Side second{b, b._serial};
        _contacts.push_back(first.serial < second.serial ? Contact{first, second} : Contact{second, first});
    }

    static void ReportMissing(const std::vector<Contact>& contacts, const std::vector<Contact>& missingFrom,
                              void (ColliderType::*report)(ColliderType&))
    {
        // Any listener may switch off or destroy either side.
        const auto tell = [report](const Side& side, const Side& other) {
            if (side.IsCurrent() && other.IsCurrent())
                (*side.collider.*report)(*other.collider);
        };
        for (const Contact& contact : contacts) {
            if (std::binary_search(missingFrom.begin(), missingFrom.end(), contact))
                continue;
            tell(contact.older, contact.newer);
            tell(contact.newer, contact.older);
        }
    }

    Roster<ColliderType> _colliders;
    Roster<Component> _bodies;
    uint64_t _lastSerial = 0;
    std::vector<Member> _members;
    std::vector<Contact> _contacts;
    std::vector<Contact> _previous;
};

/// Calls `notify` on each enabled listener of an object. One that fails does not stop the others.
template <class Listener, class ColliderType>
void NotifyListeners(const SceneObject& object, void (Listener::*notify)(ColliderType&), ColliderType& other)
{
    object.ForEachComponent<Listener>([&](Listener& listener) {
        const auto& component = dynamic_cast<const Component&>(listener);
        if (component.IsActiveAndEnabled())
            Guarded(component, [&] { (listener.*notify)(other); });
    });
}

} // namespace engine
