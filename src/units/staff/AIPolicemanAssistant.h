/*
 * Describes a worker driven by a single duty. While he is free, a check every half second looks
 * for work; on arrival the duty decides the next step. The prisoner and the judge he holds are
 * claims, which the two release methods give back, so a path that drops either must go through
 * them.
 */
#pragma once

#include "units/staff/Courier.h"

namespace sh {

class AIUnit;
class JudgePoint;

enum class AIPolicemanAssistantState {
    None,
    GoToJudge,
    GoToCriminal,
    Idle,
    GoToSpawn,
    TakeCriminal,
    WaitFreeJudge,
    GoToGenerator,
    GoToJudgeResource
};

/// Escorts the convicted to a judge one at a time, and fetches what a judge asks for. He finds his own work.
class AIPolicemanAssistant : public Courier, public IUnitOwner, public IPrisonerOwner {
public:
    using Pool = PoolOf<AIPolicemanAssistant>;

    using Courier::Reset;
    void Reset(const UnitConfig& config) override;
    void TearDown() override;
    std::string_view StateName() const override;

    /// Claims him, so that no other assistant comes.
    void GoToCriminal(AIUnit& unit);
    // Heads for his post like GoToSpawn, then changes the duty; he still counts as free, so the
    // checks go on.
    void WaitForEmptyJudge();

    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::Policeman; }
    float MoveSpeed() const override { return BaseSpeed(); }
    AIPolicemanAssistantState PolicemanAssistantState() const { return _assistantState; }
    Ref<AIUnit> CurrentCriminal() const { return _currentCriminal; }

private:
    using Duty = AIPolicemanAssistantState;

    void OnArrived() override;
    Quat SpawnRotation() const override { return FacingCamera(); }
    void SetDuty(Duty duty);
    // True once the prisoner follows him; one who is claimed but not yet fetched doesn't count.
    bool IsEscorting() const;

    void CheckJudge();
    void TryFindJudge();
    Ref<JudgePoint> FindFreeJudge() const;
    Ref<JudgePoint> FindAskingJudge() const;
    Ref<AIUnit> FindWaitingCriminal() const;

    void TryTakeCriminal();
    void GoToJudge(JudgePoint& judge);
    void TryPutCriminal();
    void OnPlayerTakeCriminalAction();
    void ReleaseCriminal();

    void GoToItemGenerator(JudgePoint& judge);
    void OnCameToGenerator();
    void OnCameToJudgeRes();
    void ReleaseJudge();
    void GoToSpawn();

    Duty _assistantState = Duty::None;
    // Set from the claim on, before he has reached him.
    Ref<AIUnit> _currentCriminal;
    Ref<JudgePoint> _currentJudge;
};

} // namespace sh
