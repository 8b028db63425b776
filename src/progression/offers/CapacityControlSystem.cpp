/*
 * Grants a capacity bonus in two permanent stages and keeps the reward pads in step with it. The
 * stage is not stored here but read from two game flags, so ApplyStage can restore everything from
 * them once the level is ready. A granted offer sets the next flag and applies the stage again.
 * The two derived classes differ only in their rules.
 */
#include "progression/offers/CapacityControlSystem.h"

#include "core/level/LevelSystem.h"
#include "core/state/GameFlags.h"
#include "progression/offers/RewardOfferUISystem.h"
#include "world/offers/OfferPointView.h"
#include "world/player/PlayerView.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

constexpr int LAST_STAGE = 2;

} // namespace

ItemCapacityControlSystem::ItemCapacityControlSystem()
    : CapacityControlSystem({.Type = REWARD_TYPE,
                             .PadGroup = PartTarget::ItemCapacity,
                             .FirstStage = GameFlag::ItemCapacityBoosted,
                             .SecondStage = GameFlag::ItemCapacityBoostedExpand,
                             .StartGuard = GameFlag::TutorialSaveStep14,
                             .SetBonus = &PlayerView::IncreaseItemCapacity}) {}

PrisonerCapacityControlSystem::PrisonerCapacityControlSystem()
    : CapacityControlSystem({.Type = REWARD_TYPE,
                             .PadGroup = PartTarget::PrisonerCapacity,
                             .FirstStage = GameFlag::CriminalCapacityBoosted,
                             .SecondStage = GameFlag::CriminalCapacityBoostedExpand,
                             .StartGuard = GameFlag::Room2Opened,
                             .SetBonus = &PlayerView::IncreaseCriminalCapacity}) {}

void CapacityControlSystem::Init() {
    _levelSystem->OnAllInited.Add(this, &CapacityControlSystem::OnAllInited);
    _offers->OnStartOffer.Add(this, &CapacityControlSystem::OnStartOffer);
    _hudOffers->OnStartUiOffer.Add(this, &CapacityControlSystem::OnStartUiOffer);
    _hudOffers->OnEndUiOffer.Add(this, &CapacityControlSystem::OnEndUiOffer);
}

// OfferSystem asks this through the registration made in OnAllInited. A stage can be opened as
// long as its flag is not set.
bool CapacityControlSystem::IsCanOpen(bool isExpand) const {
    return !_flags->Has(isExpand ? _rules.SecondStage : _rules.FirstStage);
}

void CapacityControlSystem::OnAllInited() {
    _offers->AddOfferBoost(_rules.Type, *this);
    ApplyStage();
}

void CapacityControlSystem::OnStartOffer(RewardType type, PartTarget) {
    if (type != _rules.Type || !_flags->Has(_rules.StartGuard))
        return;
    // The first grant moves the stage from 0 to 1 and the second from 1 to 2. A further one sets
    // the second flag again and leaves the stage at 2.
    _flags->Set(Stage() == 0 ? _rules.FirstStage : _rules.SecondStage);
    ApplyStage();
}

void CapacityControlSystem::OnStartUiOffer(RewardType type, PartTarget) {
    // Stage() + 1 is the pad of the next stage to be bought, as those up to Stage() are already
    // disabled.
    if (const Ref<OfferPointView> pad = FindPad(Stage() + 1))
        pad->HideBody(type);
}

void CapacityControlSystem::OnEndUiOffer(RewardType type, PartTarget) {
    if (const Ref<OfferPointView> pad = FindPad(Stage() + 1))
        pad->ShowBody(type);
}

// The second flag counts only once the first is set; alone it still gives stage 0.
int CapacityControlSystem::Stage() const {
    if (!_flags->Has(_rules.FirstStage))
        return 0;
    return _flags->Has(_rules.SecondStage) ? LAST_STAGE : 1;
}

// Hands over the whole stage, 0 to 2, and not the step since the last call. Then it disables the
// pad of every stage reached, which at stage 0 is none.
void CapacityControlSystem::ApplyStage() {
    ((*_player).*_rules.SetBonus)(Stage());
    for (int stage = 1; stage <= Stage(); ++stage)
        if (const Ref<OfferPointView> pad = FindPad(stage))
            pad->Disable();
}

Ref<OfferPointView> CapacityControlSystem::FindPad(int stage) const {
    // The place id alone is not enough, since both capacity systems number their stages from 1.
    // The group and the reward type tell their pads apart.
    return FirstOf(_points->GetPointsByPlaceId<OfferPointView>(PointType::RewardPoint, stage),
                   [&](const Ref<OfferPointView>& pad) {
                       return pad->RoomType() == _rules.PadGroup && pad->GetRewardType() == _rules.Type;
                   });
}

} // namespace sh
