#pragma once

#include "core/enums/UnitSkinType.h"
#include "engine/scene/Container.h"

namespace sh {

class AIDogSecurity;
class AIPolicemanAssistant;
class AIPolicemanClerk;
class AIPolicemanRoom4;
class AIPolicemanSecurity;
class AIUnit;
class DogFactory;
class IAi;
class IUnitOwner;
class LevelSystem;
class PointsFactory;
class PoliceCarPoint;
class StaffUnit;
class UnitFactory;
class VisitorPoint;

/// Matches work to workers: when a job turns up it finds a free worker, and when a worker is free it finds a job.
class Dispatcher : public Service {
public:
    void Construct() override;
    /// From now on a prisoner who sits down is sent an officer.
    void ListenToClients();

    /// From now on the worker gets a job whenever he reports himself free.
    void Enrol(StaffUnit& worker);
    void OnWorkerFree(StaffUnit& worker);
    void OnAssistantFree(AIPolicemanAssistant& assistant);

    /// Some prisoner is waiting on a bench.
    bool HaveCriminal() const;
    /// The same, found by drawing one of them.
    bool HaveJudgeCriminal() const;
    Ref<AIPolicemanAssistant> FindFreePolicemanAssistant() const;
    /// An assistant who waits for a free judge.
    Ref<AIPolicemanAssistant> FindWaitingPolicemanCriminalTypeOf(UnitSkinType skin) const;
    /// An officer who waits for a free cell for that kind of prisoner.
    Ref<AIPolicemanSecurity> FindWaitPolicemanCriminalTypeOf(UnitSkinType skin) const;

private:
    void HookPoints();
    void OnDeSpawn(IAi& worker);

    void OnUnitChangeOwner(AIUnit& unit, Ref<IUnitOwner> owner);
    void OnCycleComplete(PoliceCarPoint& car);
    void OnVisitorCame(VisitorPoint& desk);
    void OnFreeJudge();

    void OnPolicemanFree(AIPolicemanSecurity& officer);
    void OnClerkFree(AIPolicemanClerk& clerk);
    void OnPolicemanRoom4Free(AIPolicemanRoom4& policeman);
    void OnDogSecurityFree(AIDogSecurity& handler);

    Inject<UnitFactory> _unitFactory{this};
    Inject<DogFactory> _dogFactory{this};
    Inject<PointsFactory> _pointsFactory{this};
    Inject<LevelSystem> _levelSystem{this};
};

} // namespace sh
