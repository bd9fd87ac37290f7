/*
 * Finds the fields and operations that a type declared and uses them to fill objects from authored
 * data. `ReadAsset` walks a map and hands its entries to `ReadField`, which looks the field up by
 * the entry's key and lets the field's own reader write into the target. Each entry runs inside
 * `ReportMistakes`, so a bad one is logged and the rest are still read.
 */
#include "engine/scene/type_info.h"

#include "engine/base/log.h"

namespace engine {
namespace {

template <class Info>
const Info* FindByName(const std::vector<Info>& infos, std::string_view name)
{
    // From the back, so that a derived type's declaration hides its base's.
    const auto match =
        std::find_if(infos.rbegin(), infos.rend(), [name](const Info& info) { return info.name == name; });
    return match != infos.rend() ? &*match : nullptr;
}

} // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    return FindByName(fields, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const
{
    return FindByName(operations, operationName);
}

void ReadField(const TypeInfo& type, void* target, const DataNode& entry, const ReadContext& context)
{
    ReportMistakes(entry, [&] {
        const FieldInfo* field = type.FindField(entry.key);
        if (field == nullptr)
            throw ContentError(entry, fmt::format("{} has no such field", type.name));
        // The test for null comes after the look-up, so a misspelt key is reported even when its
        // value is null.
        if (!entry.IsNull())
            field->read(target, entry, context);
    });
}

void ReadFields(const TypeInfo& type, void* target, const DataNode& map, const ReadContext& context)
{
    for (const DataNode& entry : map.AsMap())
        ReadField(type, target, entry, context);
}

AssetRef<Asset> CreateAsset(const TypeInfo& type, const DataNode& where)
{
    const AssetRef<Object> object = std::shared_ptr<Object>(type.create != nullptr ? type.create() : nullptr);
    AssetRef<Asset> asset = object.As<Asset>();
    if (!asset)
        throw ContentError(where, fmt::format("{} is not an asset that can be authored", type.name));
    return asset;
}

void ReadAsset(const TypeInfo& type, Asset& asset, const DataNode& map, const ReadContext& context)
{
    // The readers get a `void*` and take it for the address of the `Object` base. The cast makes
    // sure of that address, which a plain `Asset*` need not have.
    for (const DataNode& entry : map.AsMap())
        if (entry.key != "type")
            ReadField(type, static_cast<Object*>(&asset), entry, context);
    // Runs after the last entry, even when some of them failed.
    ReportMistakes(map, [&asset] { asset.OnLoaded(); });
}

bool ReportMistakes(const DataNode& where, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const ContentError& mistake) {
        Log::Error("{}", mistake.what());
    } catch (const std::exception& failure) {
        Log::Error("{}", ContentError(where, failure.what()).what());
    }
    return false;
}

} // namespace engine
