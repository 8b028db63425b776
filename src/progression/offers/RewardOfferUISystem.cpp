/*
 * Takes offer views from a pool, puts them in the main window's boost container and keeps a list
 * of those on show. A view's OnOfferHided leads back to DeSpawnOffer, which takes it off the list
 * and returns it to the pool. Init must run before the first spawn, as it finds the window.
 */
#include "progression/offers/RewardOfferUISystem.h"

#include "core/balance/BalanceConfig.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Lists.h"
#include "progression/offers/OfferSystem.h"
#include "progression/offers/RewardOfferUI.h"
#include "ui/hud/GameWindow.h"

namespace sh {

void RewardOfferUISystem::Init() {
    _mainWindow = _windows->GetWindow<GameWindow>();
}

void RewardOfferUISystem::SpawnOffer(const RewardOfferConfig& config, bool isExpand) {
    RewardOfferUI& offer = _rewardOfferPool->Spawn();
    offer.Rebuild(_mainWindow->BoostContainer(), config, isExpand);
    offer.OnOfferHided.Add(this, &RewardOfferUISystem::DeSpawnOffer);
    _rewardOffers.emplace_back(&offer);

    _offers->StartUiProgress(config.RewardType, config.RoomType);
    OnStartUiOffer(config.RewardType, config.RoomType);
}

void RewardOfferUISystem::DeSpawnOffer(RewardOfferUI& offer) {
    // A view that is no longer on the list is ignored, so a second report does not end the offer
    // twice.
    if (!RemoveFirst(_rewardOffers, &offer))
        return;
    // Raised after the removal, so a listener that calls IsPlaying no longer finds this view.
    OnEndUiOffer(offer.Config().RewardType, offer.Config().RoomType);
    offer.Hide();
    _rewardOfferPool->Despawn(offer);
}

bool RewardOfferUISystem::IsPlaying(RewardType type) const {
    const Ref<RewardOfferUI> offer = TryGetOfferByType(type);
    return offer && offer->IsPlaying();
}

Ref<RewardOfferUI> RewardOfferUISystem::TryGetOfferByType(RewardType type) const {
    return FirstOf(_rewardOffers, [&](const Ref<RewardOfferUI>& offer) { return offer->Config().RewardType == type; });
}

} // namespace sh
