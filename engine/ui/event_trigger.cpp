/*
 * Keeps listeners in entries by event kind and raises the matching ones in list order. Describe
 * offers a field per kind, such as "onPointerClick", and reading one appends an entry.
 */
#include "engine/ui/event_trigger.h"

#include "engine/scene/type.h"

namespace engine {

void EventTrigger::Describe(Type<EventTrigger>& type)
{
    for (const EventTriggerType kind : EnumValues<EventTriggerType>()) {
        type.CustomField(fmt::format("on{}", EnumName(kind)),
                         [kind](EventTrigger& self, const DataNode& node, const ReadContext& context) {
                             ReadValue(self.AddEntry(kind)->callback, node, context);
                         });
    }
}

std::shared_ptr<EventTrigger::Entry> EventTrigger::AddEntry(EventTriggerType type)
{
    return entries.emplace_back(std::make_shared<Entry>(Entry{type}));
}

void EventTrigger::Raise(EventTriggerType type, const PointerEvent& event) const
{
    // The copied list shares ownership, so an entry removed by a listener survives until the loop
    // ends.
    for (const std::shared_ptr<Entry>& entry : std::vector(entries))
        if (entry && entry->type == type)
            entry->callback.Raise(event);
}

} // namespace engine
