/*
 * Turns a point of the world into a y on the painting's sheet, and reads order, scale and speed
 * from that one number. The follower applies order and, if asked, scale to its own object, and
 * hands out the factors to other code. It does so late in a frame, and only after its map or its
 * placement has changed.
 */
#include "engine/story/sorting_map.h"

#include "engine/animation/keys.h"
#include "engine/render/sorted.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr float kSheetUnitsPerUnit = 100;

/// Factors by the sheet's y, joined by straight lines.
Curve ReadFactors(const DataNode& node)
{
    Curve curve;
    for (const DataNode& entry : node.AsMap())
        curve.keys.push_back({ReadNumberKey(entry), Read<float>(entry)});
    // The entries may be written in any order, but the straight lines run between neighbours, so
    // sorting comes before joining.
    std::sort(curve.keys.begin(), curve.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    JoinKeysStraight(curve);
    return curve;
}

} // namespace

void SortingMap::Describe(Type<SortingMap>& type)
{
    type.CustomField("scale", [](SortingMap& map, const DataNode& node,
                                 const ReadContext& /*context*/) { map._scale = ReadFactors(node); })
        .CustomField("speed", [](SortingMap& map, const DataNode& node, const ReadContext& /*context*/) {
            map._speed = ReadFactors(node);
        });
}

int SortingMap::OrderAt(Vec3 feet) const
{
    return static_cast<int>(std::lround(SheetY(feet)));
}

float SortingMap::ScaleAt(Vec3 feet) const
{
    return _scale.Evaluate(SheetY(feet));
}

float SortingMap::SpeedAt(Vec3 feet) const
{
    // A map without speeds must leave a figure at full speed, not at a standstill.
    return _speed.keys.empty() ? 1 : _speed.Evaluate(SheetY(feet));
}

float SortingMap::SheetY(Vec3 point) const
{
    // The sheet's y runs down, hence the minus: feet 1.2 units below the origin give 450 + 120 =
    // 570.
    return kOriginY - Owner().InverseTransformPoint(point).y * kSheetUnitsPerUnit;
}

void SortingMapFollower::Describe(Type<SortingMapFollower>& type)
{
    type.Field("map", &SortingMapFollower::_map).Field("scalesObject", &SortingMapFollower::_scalesObject);
}

void SortingMapFollower::Refresh()
{
    if (!_map)
        return;
    if (const Ref<SortingGroup> group = GetComponent<SortingGroup>())
        group->SetSortingOrder(_map->OrderAt(Owner().Position()));
    // A factor of 0 means no scaling; applied, it would flatten the figure and lose its signs for
    // good.
    if (_scalesObject && ScaleFactor() > 0) {
        // Whoever turns the figure round by mirroring it keeps that.
        const Vec3 scale = Owner().LocalScale();
        _fullSize = _fullSize.value_or(glm::abs(scale));
        // Multiplies the size kept from the first time, so factors do not pile up: -2 at 0.5
        // becomes -1, then at 0.25 becomes -0.5.
        Owner().SetLocalScale(glm::sign(scale) * *_fullSize * ScaleFactor());
    }
    _refreshedMap = _map;
    // Read after the scaling, so that this change of its own does not count as a move.
    _refreshedPlacement = Owner().PlacementVersion();
}

float SortingMapFollower::ScaleFactor() const
{
    return _map ? _map->ScaleAt(Owner().Position()) : 0;
}

float SortingMapFollower::SpeedFactor() const
{
    return _map ? _map->SpeedAt(Owner().Position()) : 1;
}

void SortingMapFollower::OnStarted()
{
    if (!_map)
        _map = Owner().Root().GetComponentInChildren<SortingMap>();
}

void SortingMapFollower::OnLateUpdate()
{
    if (_map != _refreshedMap || Owner().PlacementVersion() != _refreshedPlacement)
        Refresh();
}

} // namespace engine
