/*
 * Presents one offer, grants it after the ad, or hands it to the HUD when closed. Open takes the
 * type, stage and room from its arguments, checks them with OfferSystem, switches the player's
 * input off and shows the window. OnPress and Close both switch the input on again; the first
 * applies the offer and removes its HUD entry, the second spawns an entry if none is playing.
 */
#include "ui/rewards/RewardOfferWindow.h"

#include "core/balance/BalanceConfig.h"
#include "core/config/GameResources.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/windows/AdBaseButton.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/offers/OfferSystem.h"
#include "progression/offers/RewardOfferUI.h"
#include "progression/offers/RewardOfferUISystem.h"
#include "services/ads/AdTypeAssociation.h"
#include "world/player/PlayerInputSystem.h"

namespace sh {

SH_COMPONENT(RewardOfferWindow);

void RewardOfferWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _adButton, _icon, _description);
}

void RewardOfferWindow::Init() {
    _adButton->SetRewardCallback({this, &RewardOfferWindow::OnPress});
    BaseWindow::Init();
}

void RewardOfferWindow::Open(const Arguments& list) {
    if (!_flags->Has(GameFlag::Room2Opened))
        return;
    TryParseObjects(list);
    const RewardOfferConfig* config = _offers->TryGetConfig(_type);
    if (!config || _type == RewardType::Default || !_offers->IsCanOpen(_type, _isExpand, _roomType))
        return Log::Debug("Can't open type of {}", NameOf(_type));

    // Comes after the checks, since a return above would otherwise leave the player without input
    // and without a window.
    _input->InputOff();
    _icon->SetSprite(_resources->GetSprite(NameOf(_type)));
    _description->SetText(config->TextSecond);
    _events->TriggerEvent(GameEvents::AdOffer, {AdTypeAssociation::PlacementToRewardType(_adButton->GetAdPlacement())});
    BaseWindow::Open(list);
}

void RewardOfferWindow::TryParseObjects(const Arguments& list) {
    if (const RewardOfferConfig* config = list.TryGet<const RewardOfferConfig*>(0).value_or(nullptr)) {
        _type = config->RewardType;
        _roomType = config->RoomType;
        _adButton->SetAdPlacement(config->AdPlacementType);
    }
    // Argument 0 is a config pointer or a RewardType, so a read that finds nothing keeps the value
    // already set. A PartTarget in argument 2 wins over the row's room.
    _type = list.TryGet<RewardType>(0).value_or(_type);
    _isExpand = list.TryGet<bool>(1).value_or(_isExpand);
    _roomType = list.TryGet<PartTarget>(2).value_or(_roomType);
}

void RewardOfferWindow::OnPress() {
    // BaseClose, because Close would put the offer on the HUD as if it had been declined.
    BaseClose();
    _input->InputOn();
    _offers->ApplyOffer(_type, _roomType);
    // The looked-up offer is dereferenced at once, so IsPlaying has to be tested first.
    if (_hudOffers->IsPlaying(_type))
        _hudOffers->DeSpawnOffer(*_hudOffers->TryGetOfferByType(_type));
}

void RewardOfferWindow::Close() {
    const RewardOfferConfig* config = _offers->TryGetConfig(_type);
    if (config && !_hudOffers->IsPlaying(_type))
        _hudOffers->SpawnOffer(*config, _isExpand);
    _input->InputOn();
    BaseClose();
}

} // namespace sh
