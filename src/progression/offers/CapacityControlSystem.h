#pragma once

#include "core/enums/GameFlag.h"
#include "progression/offers/OfferSystem.h"

namespace sh {

class GameFlags;
class LevelSystem;
class OfferPointView;
class PlayerView;
class PointsFactory;
class RewardOfferUISystem;

/// A permanent offer in two stages, each of which lets the player carry or lead one more.
/// The pad of a stage has the stage's number as its place id.
class CapacityControlSystem : public Service, public IBoostOffer {
public:
    void Init();
    bool IsCanOpen(bool isExpand) const override;

protected:
    struct Rules {
        RewardType Type;
        PartTarget PadGroup;
        GameFlag FirstStage;
        GameFlag SecondStage;
        /// Nothing is granted before this flag is set.
        GameFlag StartGuard;
        void (PlayerView::*SetBonus)(int);
    };

    explicit CapacityControlSystem(const Rules& rules) : _rules(rules) {}

private:
    void OnAllInited();
    void OnStartOffer(RewardType type, PartTarget roomType);
    void OnStartUiOffer(RewardType type, PartTarget roomType);
    void OnEndUiOffer(RewardType type, PartTarget roomType);

    int Stage() const;
    void ApplyStage();
    Ref<OfferPointView> FindPad(int stage) const;

    Inject<LevelSystem> _levelSystem{this};
    Inject<OfferSystem> _offers{this};
    Inject<RewardOfferUISystem> _hudOffers{this};
    Inject<PlayerView> _player{this};
    Inject<GameFlags> _flags{this};
    Inject<PointsFactory> _points{this};
    Rules _rules;
};

class ItemCapacityControlSystem : public CapacityControlSystem {
public:
    static constexpr RewardType REWARD_TYPE = RewardType::ItemCapacity;
    ItemCapacityControlSystem();
};

class PrisonerCapacityControlSystem : public CapacityControlSystem {
public:
    static constexpr RewardType REWARD_TYPE = RewardType::PrisonerCapacity;
    PrisonerCapacityControlSystem();
};

} // namespace sh
