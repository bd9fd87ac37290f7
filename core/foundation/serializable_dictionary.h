#pragma once

#include "engine/scene/type.h"

#include <unordered_map>
#include <vector>

namespace Brackenloft::Core {

/// A dictionary that can be authored, whatever its keys are: `{keyData: [...], valueData: [...]}`.
template <class Key, class Value>
class SerializableDictionary : public std::unordered_map<Key, Value> {
public:
    static void Describe(engine::Type<SerializableDictionary>& type)
    {
        type.Field("keyData", &SerializableDictionary::keyData).Field("valueData", &SerializableDictionary::valueData);
    }

    /// Writes the entries into the two lists.
    void OnBeforeSerialize()
    {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    /// Makes the entries from the two lists. A repeated key keeps its last value; what has no partner is ignored.
    void OnAfterDeserialize()
    {
        this->clear();
        for (size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i)
            this->insert_or_assign(keyData[i], valueData[i]);
    }

    std::vector<Key> keyData;
    std::vector<Value> valueData;
};

template <class Key, class Value>
void ReadValue(SerializableDictionary<Key, Value>& dictionary, const engine::DataNode& node,
               const engine::ReadContext& context)
{
    engine::ReadFields(engine::TypeOf<SerializableDictionary<Key, Value>>(), &dictionary, node, context);
    dictionary.OnAfterDeserialize();
}

} // namespace Brackenloft::Core
