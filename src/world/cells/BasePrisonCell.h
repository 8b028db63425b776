#pragma once

#include <utility>

#include "core/enums/UnitSkinType.h"
#include "world/seats/HoldingPoint.h"
#include "world/seats/PrisonerSeatView.h"

namespace sh {

class AIUnit;
class GameProgress;
class TargetArrow;
class UnitFactory;

/// Holds prisoners for their stay. One who turns aggressive stands at the bars until he is calmed.
class BasePrisonCell : public HoldingPoint {
public:
    bool IsExpandArea = false;

    /// A place opened, or the cell was bought.
    Event<BasePrisonCell&> OnFree;
    Event<BasePrisonCell&> AggressiveEventStart;
    Event<BasePrisonCell&> AggressiveEventStop;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void CompleteBuy(bool byPlayer) override;
    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::CellPoint; }

    /// Takes the prisoners who follow the player. True when it took any.
    bool TryPutCriminal(IUnitOwner& owner);
    /// Returns those it took.
    std::vector<Ref<AIUnit>> TryPutCriminalFromPolice(IUnitOwner& owner);

    bool Accepts(UnitSkinType skin) const { return Contains(_unitSkins, skin); }
    const std::vector<UnitSkinType>& UnitSkins() const { return _unitSkins; }
    const std::vector<Ref<PrisonerSeatView>>& Seats() const { return _seatView; }
    Ref<PrisonerSeatView> GetFreePoint() const { return FirstFreeSeat(_seatView); }
    /// (free seats, all seats)
    std::pair<int, int> GetFillProgress() const { return {CountFreeSeats(_seatView), Count(_seatView)}; }
    /// Where an officer hands his prisoners over.
    Ref<Node> AIPoint() const { return _aiPoint; }
    /// The place id of the register at which its prisoners pay.
    int CashierPointId() const { return _cashierPointId; }

    Ref<Node> AggressivePoint() const { return _aggressivePoint; }
    /// Where a warden stands to calm the prisoner.
    Ref<Node> GetAggressiveInteractivePoint() const;
    void SetCurrentPrisoner(Ref<AIUnit> unit) { _currentUnit = std::move(unit); }
    void StartAggressiveEvent();
    void StopAggressiveEvent();
    void CalmPrisoner();

    void EnableIcon();
    void DisableIcon();
    void EnableCircle();
    void DisableCircle();
    void SetPlayerEnter(bool flag) { _canHit = flag; }
    void CameraLook();
    void HideArrow();

protected:
    bool TakeFromPlayer() override;
    void RaiseFree() override { OnFree(*this); }
    void OnPlayerAtEntry() override { EnableBlockCollider(true); }
    bool OnUnitLeftEntry(Collider& unit) override;

private:
    void SetUpCalming();
    void MarkExpansionOpened();
    void ReportPut();

    void OnAggressiveTriggerEnter(Collider& other);
    void OnAggressiveTriggerExit(Collider& other);
    void StartHitAnim();
    void StopHitAnim();

    Ref<Node> _aiPoint;
    std::vector<UnitSkinType> _unitSkins;
    Ref<Node> _aggressivePoint;
    Ref<InteractiveView> _aggressiveInteractive;
    Ref<Node> _icon;
    Ref<Node> _circle;
    Ref<sh::CameraLook> _cameraLook;
    int _cashierPointId = 0;
    Inject<UnitFactory> _units{this};
    Inject<TargetArrow> _targetArrow{this};

    std::vector<Ref<PrisonerSeatView>> _seatView;
    /// The aggressive one.
    Ref<AIUnit> _currentUnit;
    Ref<GameProgress> _animProgress;
    /// The player gets one hit each time he steps onto the calming pad.
    bool _canHit = false;
};

/// For the orange prisoners, who may turn aggressive.
class CellType1 final : public BasePrisonCell {};

/// For the blue prisoners.
class CellType2 final : public BasePrisonCell {};

} // namespace sh
