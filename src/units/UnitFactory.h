#pragma once

#include <vector>

#include "core/Interfaces.h"
#include "core/enums/UnitSkinType.h"
#include "core/enums/UnitType.h"
#include "engine/scene/Pool.h"

namespace sh {

class AICashier;
class AIDogSecurity;
class AIDogWalker;
class AIPolicemanAssistant;
class AIPolicemanClerk;
class AIPolicemanRoom4;
class AIPolicemanSecurity;
class AIPolicemanWarden;
class AIUnit;
class BasePointView;
class BasePrisonCell;
class BusSystem;
class GameBalanceConfigs;
class GameFlags;
class GameSystem;
class IUnitOwner;
class LevelSystem;
class PlayerView;
class PointsFactory;
class PrisonerSeatsPoint;
class PrisonerSeatView;
class StationUnit;
class TutorialSystem;
struct UnitConfig;

template <class T>
using Units = std::vector<Ref<T>>;
using Benches = std::vector<Ref<PrisonerSeatsPoint>>;

/// Owns every pooled client and member of staff: it spawns them, ticks them and takes them back.
/// All lists are in spawn order.
class UnitFactory : public Service, public ITickableSystem {
public:
    Event<AIUnit&, Ref<IUnitOwner>> OnUnitChangeOwner;
    Event<AIPolicemanWarden&> OnSpawnWarden;
    Event<AIPolicemanWarden&> OnRemoveWarden;

    void Construct() override;
    void Tick(float deltaTime) override;

    // A spawn that lacks a seat, a flag or a balance row spawns nobody.
    /// A bus's passenger, onto the first free seat of these benches.
    void TrySpawnPrisoner(const Node& from, const Benches& seatPoints);
    /// The caller marks the seat busy and gives the prisoner his owner.
    Ref<AIUnit> SpawnPrisonerZone1(const Node& from, PrisonerSeatView& seat);
    Ref<AIUnit> SpawnPrisonerZone2(const Node& from, PrisonerSeatView& seat);
    Ref<AIUnit> SpawnVIPPrisoner(const Node& from);
    void SpawnVisitor(const Node& from);
    void SpawnConvicted(const Node& from);
    Ref<AIUnit> SpawnCellTutorialPrisoner(const Node& from, BasePrisonCell& cell);
    Ref<AIUnit> SpawnPrisonerForTutorial(const Node& from);
    void SetSeatPointForTutorial(AIUnit& unit);
    void SpawnPolice(const Node& from);
    /// Placing the unit and giving it work is up to the caller.
    Ref<StationUnit> SpawnAIPoliceman(UnitType unitType);

    void OnLeaving(AIUnit& unit) { RemoveUnit(unit); }
    void RemoveUnit(AIUnit& unit);
    void RemovePoliceman(AIPolicemanSecurity& unit);
    void RemoveAssistant(AIPolicemanAssistant& unit);
    void RemovePolicemanClerk(AIPolicemanClerk& unit);
    void RemovePolicemanRoom4(AIPolicemanRoom4& unit);
    void RemovePolicemanWarden(AIPolicemanWarden& unit);
    void RemoveDogWalker(AIDogWalker& unit);
    void RemoveDogSecurity(AIDogSecurity& unit);
    void RemoveCashier(AICashier& unit);

    const Units<AIUnit>& GetAllUnit() const { return _units; }
    const Units<AIPolicemanSecurity>& GetAllSecurityPoliceman() const { return _policemanSecurities; }
    const Units<AIPolicemanClerk>& GetAllClerkPoliceman() const { return _policemanClerks; }
    const Units<AIPolicemanAssistant>& GetAllAssistantPoliceman() const { return _policemanAssistants; }
    const Units<AIPolicemanRoom4>& GetAllRoom4Policeman() const { return _policemanRoom4; }
    const Units<AIPolicemanWarden>& GetAllWardens() const { return _policemanWardens; }
    const Units<AIDogWalker>& GetAllDogWalkers() const { return _dogWalkers; }
    const Units<AIDogSecurity>& GetAllDogSecurities() const { return _dogSecurities; }
    const Units<AICashier>& GetAllCashiers() const { return _cashiers; }

    Units<AIUnit> GetAllUnitsByOwner(const IUnitOwner& owner) const;
    int CountUnitsByOwner(const IUnitOwner& owner) const;
    Ref<AIUnit> GetFirstUnitByOwner(const IUnitOwner& owner) const;
    Units<AIUnit> GetAllUnitsFromPlayer() const;
    /// Every orange prisoner, wherever he is.
    Units<AIUnit> GetAllPrisonersCellType1() const;
    Units<AIUnit> GetAngryPrisoners() const;
    Ref<AIDogWalker> GetFreeDogWalker(int nearestCashRegisterPointId) const;

    /// Hands one client of that skin who follows `owner` over to a cell or, if convicted, to a judge.
    Ref<AIUnit> RemoveUnitFromOwner(BasePointView& point, UnitSkinType unitSkin, const IUnitOwner& owner);
    bool RemoveAllUnitsFromPlayer(BasePointView& cell);
    int RemoveUnitsFromPlayer(BasePointView& cell, UnitSkinType unitSkin, int count);

    static int GetFreeSeatsCount(const Benches& seatPoints);
    static int GetBusySeatsCount(const Benches& seatPoints);
    bool IsCanSpawnPrisoner(int zoneIndex) const;
    /// The kind whose cells are emptier; None when they are level.
    UnitSkinType GetNextPrisonerType() const;

    int NextUnitId() { return ++_lastUnitId; }
    /// A divider of the stay that the tutorial lowers once; the stay does not use it as yet.
    void IncreaseDividerStayPoint(int value) { _dividerStayPoint += value; }
    void DecreaseDividerStayPoint(int value) { _dividerStayPoint -= value; }

private:
    static constexpr int MIN_BLUE_ALLOWANCE = 2;
    static constexpr int START_DIVIDER_STAY_POINT = 3;

    const UnitConfig* FirstConfig(UnitSkinType skin) const;
    const UnitConfig* RandomConfig(UnitSkinType skin) const;
    UnitSkinType ChooseZone1Skin();
    bool IsQueueOutnumbered(UnitSkinType skin, int registerPlaceId) const;
    int CountSkin(UnitSkinType skin) const;

    AIUnit& SpawnClient(const UnitConfig& config, const Node& from, Vec3 target);
    Ref<AIUnit> SpawnPrisoner(UnitSkinType skin, const Node& from, PrisonerSeatView& seat);
    void Hook(AIUnit& unit);
    void DecreasePrisonerCounter();
    void InvokeUnitChangeOwner(AIUnit& unit, Ref<IUnitOwner> owner) { OnUnitChangeOwner(unit, owner); }

    template <class T>
    T& Hire(Units<T>& list, const UnitConfig& config);
    template <class T>
    void Dismiss(Units<T>& list, T& unit);
    void OnDestroyLevel();

    Inject<PointsFactory> _pointsFactory{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<PlayerView> _player{this};
    Inject<GameFlags> _flags{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<BusSystem> _busSystem{this};
    Inject<TutorialSystem> _tutorialSystem{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<PoolOf<AIUnit>> _unitPool{this};

    Units<AIUnit> _units;
    Units<AIPolicemanSecurity> _policemanSecurities;
    Units<AIPolicemanClerk> _policemanClerks;
    Units<AIPolicemanAssistant> _policemanAssistants;
    Units<AIPolicemanWarden> _policemanWardens;
    Units<AIPolicemanRoom4> _policemanRoom4;
    Units<AIDogWalker> _dogWalkers;
    Units<AIDogSecurity> _dogSecurities;
    Units<AICashier> _cashiers;
    /// This frame's copy of the lists, kept for its memory.
    Units<StationUnit> _ticking;

    /// By how many the blue prisoners may outnumber the orange ones before the next is orange.
    int _blueAllowance = MIN_BLUE_ALLOWANCE;
    int _dividerStayPoint = START_DIVIDER_STAY_POINT;
    int _lastUnitId = 0;
};

} // namespace sh
