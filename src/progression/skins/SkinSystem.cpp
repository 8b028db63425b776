/*
 * Keeps skin ownership as bits in one game parameter, the worn skin in another, and a list of
 * watched ads per skin. A purchase by money or by ads ends in OnSuccessPurchase, which marks the
 * skin as owned, puts it on and raises the events. Init must run first, as it creates both
 * parameters that the other methods read.
 */
#include "progression/skins/SkinSystem.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/params/GameParamFactory.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameSystem.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "world/player/PlayerView.h"

namespace sh {

namespace {

constexpr int DEFAULT_SKIN = 0;

/// The mask is kept in a float, so only the ids from 0 to 23 are safe.
int BitOf(int skinId) {
    // Id 3 gives 8, so a player with skins 0 and 3 has the mask 9. The & 31 keeps the shift within
    // the width of the integer.
    return static_cast<int>(1u << (skinId & 31));
}

} // namespace

void SkinSystem::Init() {
    _skins = _params->CreateParam(this, GameParamType::SkinsCharacter, 0, true);
    // Sets the bit by OR, so it does no harm when the default skin is already owned.
    Own(DEFAULT_SKIN);
    _selectedSkin = _params->CreateParam(this, GameParamType::SelectedSkin, DEFAULT_SKIN, true);
    for (const SkinConfig& skin : _balance->DefaultBalance().SkinsConfig.Data)
        _adsSkins.push_back({skin.Id, 0});
    _levelSystem->OnLoadedLevel.Add(this, &SkinSystem::OnFirstLevel);
}

void SkinSystem::OnFirstLevel() {
    // Removes itself so that the selected skin is put on only at the first load, not at each later
    // level.
    _levelSystem->OnLoadedLevel.Remove(this, &SkinSystem::OnFirstLevel);
    _player->ChangeSkin(SelectedSkinId(), true);
}

/// A counter that the save lacks starts at 0 when it is first needed.
void SkinSystem::LoadSkinsData(const SkinsSaveData& data) {
    // Replaces the whole list; an empty one leaves the zero counters from Init in place.
    if (!data.AdsSkins.empty())
        _adsSkins = data.AdsSkins;
}

int SkinSystem::SelectedSkinId() const {
    return _selectedSkin->IntValue();
}

bool SkinSystem::IsBought(const SkinConfig& skin) const {
    return (_skins->IntValue() & BitOf(skin.Id)) != 0;
}

bool SkinSystem::IsActiveSkin(const SkinConfig& skin) const {
    return SelectedSkinId() == skin.Id;
}

void SkinSystem::Own(int skinId) {
    _skins->SetValue(static_cast<float>(_skins->IntValue() | BitOf(skinId)));
}

void SkinSystem::SelectSkinCharacter(const SkinConfig& skin) {
    // Ownership is a precondition here, which is why OnSuccessPurchase calls Own before it
    // selects.
    if (!IsBought(skin))
        return;
    _selectedSkin->SetValue(static_cast<float>(skin.Id));
    _player->ChangeSkin(skin.Id, true);
}

void SkinSystem::PurchaseSkinCharacter(const SkinConfig* item, GameParamType purchaseType) {
    if (!item) {
        Log::Info("Purchase Skin character is NULL");
        return;
    }
    // A skin already owned is not paid for a second time, in money or in ads.
    if (IsBought(*item))
        return;
    // OnAdsFinished reads this after the ad, so the row must stay alive until then.
    _currentSkin = item;
    const auto price = static_cast<float>(item->Price);
    if (purchaseType == GameParamType::Ads) {
        // Money without enough balance falls through both branches, with no event and no change.
        _ad.Show(item->AdPlacement, {this, &SkinSystem::OnAdsFinished});
    } else if (purchaseType == GameParamType::Soft && _gameSystem->IsEnoughCurrency(GameParamType::Soft, price)) {
        _gameSystem->SpendCurrency(GameParamType::Soft, price, SoftReceivedPlace::none);
        OnSuccessPurchase();
    }
}

void SkinSystem::OnAdsFinished(bool watched) {
    // An unfinished ad is not counted, because the && stops before TryBuySkinForAd. A counted ad
    // that is not the last one also raises OnPurchaseFailed.
    if (watched && TryBuySkinForAd(_currentSkin->Id))
        OnSuccessPurchase();
    else
        OnPurchaseFailed();
}

void SkinSystem::OnSuccessPurchase() {
    Own(_currentSkin->Id);
    SelectSkinCharacter(*_currentSkin);
    _eventProvider->TriggerEvent(GameEvents::BuySkin, {_currentSkin->AdPlacement});
    OnPurchaseSuccess();
}

bool SkinSystem::TryBuySkinForAd(int skinId) {
    int& watched = WatchedAds(skinId);
    const SkinConfig* skin = FindSkin(skinId);
    // With an AdsPrice of 3 the counter goes to 1 and 2 with false, then reaches 3, returns to 0
    // and gives true. An id missing from the balance returns before the increment.
    if (!skin || ++watched < skin->AdsPrice)
        return false;
    watched = 0;
    return true;
}

std::string SkinSystem::GetBuySkinForAdInfo(int skinId) {
    const int watched = WatchedAds(skinId);
    const SkinConfig* skin = FindSkin(skinId);
    // A price below 2 gives empty text, as there is no progress to show.
    return skin && skin->AdsPrice >= 2 ? fmt::format("{0}/{1}", watched, skin->AdsPrice) : "";
}

// Adds a zero counter for an unknown id, so even asking for the text can grow the list. The
// reference holds only until the next entry is added.
int& SkinSystem::WatchedAds(int skinId) {
    if (Int2* counter = FindIf(_adsSkins, [&](const Int2& pair) { return pair.value1 == skinId; }))
        return counter->value2;
    _adsSkins.push_back({skinId, 0});
    return _adsSkins.back().value2;
}

const SkinConfig* SkinSystem::FindSkin(int skinId) const {
    return FindIf(_balance->DefaultBalance().SkinsConfig.Data,
                  [&](const SkinConfig& skin) { return skin.Id == skinId; });
}

} // namespace sh
