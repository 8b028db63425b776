/*
 * Puts an offer in the main window when a boost becomes ready, and takes it back when the offer is
 * hidden. Init subscribes to the boost system, whose event leads to a pooled offer being set up
 * and listed by placement. The list serves lookups from outside and keeps a placement to one offer
 * at a time.
 */
#include "services/boosts/OffersFactory.h"

#include "core/state/AppEventProvider.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Lists.h"
#include "services/ads/AdTypeAssociation.h"
#include "services/boosts/BoostSystem.h"
#include "ui/hud/GameWindow.h"
#include "ui/hud/MainWindowOffer.h"

namespace sh {

namespace {
constexpr AdPlacement REPORTED_PLACEMENTS[] = {AdPlacement::BoostSpeedUp, AdPlacement::BoostIncome,
                                               AdPlacement::BoostPrisoner, AdPlacement::BoostWardenPoliceman};
}

void OffersFactory::Init() {
    _boosts->BoostStateChangedEvent.Add(this, &OffersFactory::BoostStateChange);
    _gameWindow = _windows->GetWindow<GameWindow>();
}

void OffersFactory::BoostStateChange(Boost& boost) {
    const AdPlacement placement = boost.Config().Placement;
    // The event also reports starts and finishes, which need no offer. A boost made ready again
    // keeps the offer it has.
    if (!boost.IsReady() || TryGetOfferByPlacement(placement))
        return;
    MainWindowOffer& offer = _pool->Spawn();
    offer.SetConfig(_gameWindow->BoostContainer(), placement);
    offer.OnOfferHided.Add(this, &OffersFactory::DespawnMainWindowOffer);
    _mainWindowItems.emplace_back(&offer);
    if (Contains(REPORTED_PLACEMENTS, placement))
        _events->TriggerEvent(GameEvents::AdOffer, {AdTypeAssociation::PlacementToRewardType(placement)});
}

Ref<MainWindowOffer> OffersFactory::TryGetOfferByPlacement(AdPlacement placement) const {
    return FirstOf(_mainWindowItems, [&](const auto& offer) { return offer->Placement() == placement; });
}

void OffersFactory::DespawnMainWindowOffer(MainWindowOffer& offer) {
    // Offers are pooled and subscribed at each spawn, so without this a reused one would call the
    // handler twice.
    offer.OnOfferHided.Remove(this, &OffersFactory::DespawnMainWindowOffer);
    _pool->Despawn(offer);
    RemoveFirst(_mainWindowItems, &offer);
}

} // namespace sh
