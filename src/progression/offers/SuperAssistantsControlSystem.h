#pragma once

#include <vector>

#include "core/enums/PartTarget.h"
#include "core/enums/RewardType.h"
#include "core/enums/UnitType.h"
#include "engine/scene/Container.h"

namespace sh {

class AIPoliceSystem;
class IAi;
class ObjectLevelSearchSystem;
class OfferSystem;
class StaffUnit;
class UnitFactory;

/// Fills every open room with boosted staff while the offer's effect lasts.
/// The game does not sell this offer at present, and so does not make this service.
class SuperAssistantsControlSystem : public Service {
public:
    static constexpr RewardType REWARD_TYPE = RewardType::SuperAssistants;

    void Init();

private:
    void OnStartRepeatableOffer(RewardType type);
    void OnEndOffer(RewardType type);

    bool IsRoomBought(PartTarget room) const;
    void Hire(UnitType role, int count);
    /// Those who are busy finish their job first, and leave when they raise their despawn event; no staff unit
    /// raises it as yet, so a busy one stays until the level ends.
    template <class Worker>
    void Dismiss(std::vector<Ref<Worker>> workers);
    void OnBusyUnitDeSpawn(IAi& unit);
    void Remove(StaffUnit& unit);

    Inject<OfferSystem> _offers{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<UnitFactory> _units{this};
    Inject<ObjectLevelSearchSystem> _levelSearch{this};
};

} // namespace sh
