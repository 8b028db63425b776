#pragma once

#include "core/enums/DogType.h"
#include "world/seats/HoldingPoint.h"
#include "world/seats/PrisonerSeatView.h"

namespace sh {

class AIDog;
class DogFactory;

enum class TrainingPointSide { None, Left, Right };

/// A pen in which dogs are trained. Buying one lets more dogs into the room.
class DogTrainingPoint : public HoldingPoint {
public:
    bool IsExpandArea = false;

    /// A place opened, or the pen was bought.
    Event<DogTrainingPoint&> OnFree;

    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    void CompleteBuy(bool byPlayer) override;
    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::DogTrainingPoint; }

    /// Takes the dogs that follow the player. True when it took any.
    bool TryPutUnit(IUnitOwner& owner);
    /// Returns those it took.
    std::vector<Ref<AIDog>> TryPutDogFromPolice(IUnitOwner& owner);

    bool Accepts(DogType type) const { return Contains(_dogTypes, type); }
    const std::vector<DogType>& DogTypes() const { return _dogTypes; }
    const std::vector<Ref<PrisonerSeatView>>& StayPoints() const { return _stayPoints; }
    Ref<PrisonerSeatView> GetFreePoint() const { return FirstFreeSeat(_stayPoints); }
    /// Where a handler hands his dogs over.
    Ref<Node> AIPoint() const { return _aiPoint; }
    /// The place id of the register at which its dogs are paid for.
    int CashierPointId() const { return _cashierPointId; }

protected:
    /// How many more dogs its purchase lets in. A plain pen lets in none.
    virtual int DogsAdded() const { return 0; }
    bool TakeFromPlayer() override;
    void RaiseFree() override { OnFree(*this); }
    bool OnUnitLeftEntry(Collider& unit) override;

    TrainingPointSide _sideType = TrainingPointSide::None;

private:
    void RaiseDogCaps();
    bool Put(const AIDog& dog, IUnitOwner& owner);
    void LockTrainingPoint(Collider& other);

    /// A new pen stays open until the player has left this pad.
    Ref<InteractiveView> _lockView;
    std::vector<DogType> _dogTypes;
    std::vector<Ref<PrisonerSeatView>> _stayPoints;
    int _cashierPointId = 0;
    Ref<Node> _aiPoint;
    Inject<DogFactory> _dogFactory{this};
};

class DogSmallTrainingPoint final : public DogTrainingPoint {
private:
    int DogsAdded() const override;
};

class DogBigTrainingPoint final : public DogTrainingPoint {
private:
    int DogsAdded() const override;
};

} // namespace sh
