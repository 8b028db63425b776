#pragma once

#include <map>
#include <vector>

#include "world/points/BasePointView.h"

namespace sh {

class BaseGeneratorView;
class CashRegisterPoint;
class CollectableItemsFactory;
class InteractiveView;
class IStorage;
class LevelSystem;
class SaveSystem;

using PointList = std::vector<Ref<BasePointView>>;

/// The points of the loaded level, in hierarchy order; "first" means first in that order.
class PointsFactory : public Service, public ITickableSystem {
public:
    /// Every point is configured and has its saved state.
    Event<> OnPointsLoaded;

    void Construct() override;
    void Tick(float deltaTime) override;

    const PointList& GetPoints() const { return _points; }
    PointList GetPointsViewTypeOf(PointType type) const;
    PointList GetPointsByPlaceId(PointType pointType, int placeId) const;

    /// Those of that kind that are a T.
    template <class T>
    std::vector<Ref<T>> GetPointsTypeOf(PointType pointType) const {
        return Narrow<T>(OfType(pointType));
    }

    template <class T>
    std::vector<Ref<T>> GetPointsByPlaceId(PointType pointType, int placeId) const {
        return Narrow<T>(GetPointsByPlaceId(pointType, placeId));
    }

    /// The first T of that kind that fits. It makes no list, so staff may ask every frame.
    template <class T, class Predicate>
    Ref<T> FirstPointOf(PointType pointType, Predicate fits) const {
        for (const Ref<BasePointView>& point : OfType(pointType))
            if (auto* match = dynamic_cast<T*>(point.Get()); match && fits(*match))
                return match;
        return nullptr;
    }

    Ref<BasePointView> GetFirstPointByType(PointType pointType) const;
    Ref<BasePointView> GetPointViewTypeOf(PointType type) const { return GetFirstPointByType(type); }
    Ref<BasePointView> GetPointByPlaceId(PointType pointType, int placeId) const;
    Ref<CashRegisterPoint> GetCashierPointById(int placeId) const;
    Ref<IUpgradablePoint> GetUpgradePointByPlaceId(PointType pointType, int placeId) const;
    /// Ids are unique across kinds, so the kind is not compared.
    Ref<BasePointView> GetPoint(int id, PointType pointType, int region) const;
    Ref<BasePointView> GetNearestExitPoint(Vec3 position) const;
    Ref<BaseGeneratorView> GetNearestGeneratorByType(Vec3 position, GameParamType type) const;

    /// Moves one payment step from the player to the storage.
    bool BuyPoint(BasePointView& point, int value, IStorage& storage, GameParamType type);
    /// The same, but money too leaves only after the collect delay.
    bool BuyPoint(BasePointView& point, IStorage& storage, GameParamType type, int value);
    void StopBuy();

    void ShowNextPoint(Ref<InteractiveView> interactive);
    void HideNextPoint(Ref<InteractiveView> interactive);

private:
    template <class T>
    static std::vector<Ref<T>> Narrow(const PointList& points) {
        std::vector<Ref<T>> matches;
        for (const Ref<BasePointView>& point : points)
            if (Ref<T> match = point.As<T>())
                matches.push_back(std::move(match));
        return matches;
    }

    const PointList& OfType(PointType type) const;
    void OnLoadedLevel();
    void Register(BasePointView& point);
    void OnPlayLevel();
    void OnDestroyLevel();

    Inject<GameSystem> _gameSystem{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelSystem> _levels{this};
    Inject<CollectableItemsFactory> _items{this};
    Inject<SaveSystem> _saveSystem{this};

    PointList _points;
    /// Units look points up by kind all the time.
    std::map<PointType, PointList> _pointsByType;
    /// Those of the points that have something to do every step, in the same order.
    std::vector<Ref<ITickedPoint>> _tickedPoints;
};

} // namespace sh
