/*
 * Keeps the register of the current level's points and answers searches in it by type, place, id
 * or distance. The level's events drive it: loading registers the points and then reads their
 * saved data, playing starts them, and destroying clears them and empties the lists. The same
 * points stand in a full list and in one by type, with the ticked ones in a third, so the three
 * must be filled and emptied together. Payments are passed on to the items factory.
 */
#include "world/points/PointsFactory.h"

#include <limits>

#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/save/SaveSystem.h"
#include "core/state/GameSystem.h"
#include "core/tools/CollectionExtensions.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "world/items/BaseGeneratorView.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/points/InteractiveView.h"
#include "world/registers/CashRegisterPoint.h"

namespace sh {

namespace {

auto AtPlace(int placeId) {
    return [placeId](const BasePointView* point) { return point->PlaceId() == placeId; };
}

/// Of two that are equally near, the later one.
template <class Point, class Predicate>
Ref<Point> Nearest(const std::vector<Ref<Point>>& points, Vec3 position, Predicate counts) {
    Ref<Point> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Point>& point : points) {
        // Squared distances order the points just as well without a root: an offset of (3, 0, 4)
        // gives 25. If no point counts, the result stays empty.
        const Vec3 offset = point->Position() - position;
        if (counts(*point) && glm::dot(offset, offset) <= best) {
            best = glm::dot(offset, offset);
            nearest = point;
        }
    }
    return nearest;
}

} // namespace

void PointsFactory::Construct() {
    _levels->OnLoadedLevel.Add(this, &PointsFactory::OnLoadedLevel);
    _levels->OnPlayLevel.Add(this, &PointsFactory::OnPlayLevel);
    _levels->OnDestroyLevel.Add(this, &PointsFactory::OnDestroyLevel);
}

void PointsFactory::OnLoadedLevel() {
    for (const Ref<BasePointView>& point : _levels->CurrentLevel()->GetNode().GetComponentsInChildren<BasePointView>())
        Register(*point);
    // Comes after the loop, so that saved data meets a complete register. A failure is logged and
    // thrown on, and OnPointsLoaded is then not called.
    try {
        _saveSystem->LoadPointsData();
        OnPointsLoaded();
    } catch (const std::exception& error) {
        Log::Error("The points of the level failed to load: {}", error.what());
        throw;
    }
}

void PointsFactory::Register(BasePointView& point) {
    static const BasePointConfig NO_ROW;
    const BasePointConfig* config =
        FindIf(_balance->DefaultBalance().Points, [&](const BasePointConfig& row) { return row.Type == point.Type(); });
    // A type without a row in the balance still gets a configuration, the default one, so its
    // setup runs like that of other points.
    point.SetConfig(config ? *config : NO_ROW);
    point.Init();
    point.SetRegion(_gameSystem->Level());
    _points.emplace_back(&point);
    _pointsByType[point.Type()].emplace_back(&point);
    if (auto* ticked = dynamic_cast<ITickedPoint*>(&point))
        _tickedPoints.emplace_back(ticked);
}

void PointsFactory::OnPlayLevel() {
    for (const Ref<BasePointView>& point : _points)
        point->Play();
}

void PointsFactory::OnDestroyLevel() {
    // All points are cleared while the lists are still full, so one that looks up another during
    // OnClear can still find it.
    for (const Ref<BasePointView>& point : _points)
        point->OnClear();
    _points.clear();
    _pointsByType.clear();
    _tickedPoints.clear();
}

void PointsFactory::Tick(float deltaTime) {
    // Goes by index because a Tick that registers a point may make the vector reallocate, which
    // would break an iterator.
    for (size_t i = 0; i < _tickedPoints.size(); ++i)
        _tickedPoints[i]->Tick(deltaTime);
}

const PointList& PointsFactory::OfType(PointType type) const {
    // A type with no points yields this shared empty list, so a lookup never adds an entry to the
    // map.
    static const PointList NONE;
    const auto found = _pointsByType.find(type);
    return found == _pointsByType.end() ? NONE : found->second;
}

PointList PointsFactory::GetPointsViewTypeOf(PointType type) const {
    // Returns a copy, which stays usable when the level is destroyed and the lists are emptied.
    return OfType(type);
}

PointList PointsFactory::GetPointsByPlaceId(PointType pointType, int placeId) const {
    return Filter(OfType(pointType), AtPlace(placeId));
}

Ref<BasePointView> PointsFactory::GetFirstPointByType(PointType pointType) const {
    return FirstValue(OfType(pointType));
}

Ref<BasePointView> PointsFactory::GetPointByPlaceId(PointType pointType, int placeId) const {
    // If several points share a place, the first one registered wins.
    return FirstOf(OfType(pointType), AtPlace(placeId));
}

Ref<CashRegisterPoint> PointsFactory::GetCashierPointById(int placeId) const {
    return GetPointByPlaceId(PointType::CashRegister, placeId).As<CashRegisterPoint>();
}

Ref<IUpgradablePoint> PointsFactory::GetUpgradePointByPlaceId(PointType pointType, int placeId) const {
    return GetPointByPlaceId(pointType, placeId).As<IUpgradablePoint>();
}

Ref<BasePointView> PointsFactory::GetPoint(int id, PointType /*pointType*/, int region) const {
    return FirstOf(_points, [&](const BasePointView* point) { return point->ID() == id && point->Region() == region; });
}

Ref<BasePointView> PointsFactory::GetNearestExitPoint(Vec3 position) const {
    // Exits not yet bought are passed over, however near, so the result can be empty.
    return Nearest(OfType(PointType::Exit), position, [](const BasePointView& exit) { return exit.IsBought(); });
}

Ref<BaseGeneratorView> PointsFactory::GetNearestGeneratorByType(Vec3 position, GameParamType type) const {
    const auto supplies = [&](const BaseGeneratorView& point) {
        return point.SpawnItemType() == type && point.IsRunning();
    };
    auto generator = Nearest(GetPointsTypeOf<BaseGeneratorView>(PointType::BaseGenerator), position, supplies);
    // The caller still receives the empty result and has to test it.
    if (!generator)
        Log::Error("Can`t find generator");
    return generator;
}

// The overloads differ in the order of their arguments and in how money moves: with the value
// before the storage, Soft moves by MoveMoneyFromPlayer, otherwise by the late variant.
bool PointsFactory::BuyPoint(BasePointView& /*point*/, int value, IStorage& storage, GameParamType type) {
    if (type == GameParamType::Soft)
        _items->MoveMoneyFromPlayer(storage, type, value, true);
    else
        _items->LateMoveItemsFromPlayer(storage, type, value, true);
    return true;
}

bool PointsFactory::BuyPoint(BasePointView& point, IStorage& storage, GameParamType type, int value) {
    // Other currencies have a single route, so they go to the first overload.
    if (type != GameParamType::Soft)
        return BuyPoint(point, value, storage, type);
    _items->LateMoveMoneyFromPlayer(storage, type, value, true);
    return true;
}

void PointsFactory::StopBuy() {
    _items->ClearCurrentCollectIteration();
}

void PointsFactory::ShowNextPoint(Ref<InteractiveView> interactive) {
    // An empty entry in a point's list of next pads is skipped.
    if (interactive)
        interactive->SetActive(true);
}

void PointsFactory::HideNextPoint(Ref<InteractiveView> interactive) {
    if (interactive)
        interactive->SetActive(false);
}

} // namespace sh
