/*
 * Paints an upgrade row and carries out its sale, for money or for an ad. Subclasses supply a
 * Quote with price, level and limits, and raise the level in UpgradeParam; the checks and the
 * payment stay here. A purchase raises SuccessfulBuy and does not repaint the row itself, so the
 * owner has to listen and call Redraw. Init comes first, because it collects the pips that Redraw
 * fills.
 */
#include "ui/upgrades/UpgradeRow.h"

#include "core/state/GameSystem.h"
#include "core/windows/AdBaseButton.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "ui/upgrades/UiUpgradeIndicator.h"

namespace sh {

void UpgradeRow::Describe(Fields& fields) {
    SH_FIELDS(fields, _buyButton, _buyButtonAds, _fadePanel, _icon);
}

void UpgradeRow::Init() {
    _indicators = GetNode().GetComponentsInChildren<UiUpgradeIndicator>(Inactive::Include);
    _buyButton->SetCallback({this, &UpgradeRow::OnBuyButtonClicked});
    _buyButtonAds->SetRewardCallback({this, &UpgradeRow::OnAdWatched});
    // Needs the indicators gathered above, and a subclass whose fields are already loaded, since
    // it asks for a Quote.
    EnableIndicators();
}

void UpgradeRow::EnableIndicators() {
    SetIndicators(GetQuote().Pips);
}

void UpgradeRow::SetIndicators(int maxLevel) {
    // Bounded by both numbers: with 5 levels and 3 pips in the layout, 3 are shown.
    for (int i = 0; i < std::min(maxLevel, Count(_indicators)); ++i)
        _indicators[i]->SetActive(true);
}

void UpgradeRow::Redraw() {
    const Quote quote = GetQuote();
    _buyButton->SetInteractable(CanBuy(quote));
    // The cap is tested first, so a finished upgrade reads "MAX" whatever price its quote carries.
    if (quote.IsCap)
        _buyButton->SetText("MAX");
    else
        _buyButton->SetText(quote.MayBeFree && quote.Price == 0 ? "FREE"
                                                                : fmt::format("{}<sprite name=Soft>", quote.Price));

    _buyButtonAds->SetActive(!quote.IsCap);
    _buyButtonAds->SetText(fmt::format("free {}<sprite name=Ad>", _game->GetUpgradeParamByAdInfo(UpgradeType())));
    RedrawIndicators(quote.FilledPips);
}

void UpgradeRow::RedrawIndicators(int level) {
    // Pips past the level are left alone, so a redraw can add filled pips but not empty them.
    for (int i = 0; i < std::min(level, Count(_indicators)); ++i)
        _indicators[i]->ChangeColor(true);
}

void UpgradeRow::SetInteractableButton(bool interactable) {
    _buyButtonAds->SetInteractableButton(interactable);
}

// Says nothing about whether the player can pay; CanBuy tests that.
std::optional<int> UpgradeRow::PriceOnOffer() const {
    const Quote quote = GetQuote();
    return quote.CanUpgrade ? std::optional(quote.Price) : std::nullopt;
}

bool UpgradeRow::CanBuy(const Quote& quote) const {
    return quote.CanUpgrade && _game->IsEnoughCurrency(GameParamType::Soft, quote.Price);
}

void UpgradeRow::OnBuyButtonClicked() {
    // Asked afresh: another row may have taken the money since this button went down.
    const Quote quote = GetQuote();
    if (!CanBuy(quote))
        return Redraw();
    // Paid from the quote taken before the upgrade, because raising the level changes the next
    // price.
    _game->SpendCurrency(GameParamType::Soft, quote.Price, SoftReceivedPlace::none);
    UpgradeParam();
    SuccessfulBuy();
}

void UpgradeRow::OnAdWatched() {
    // The row may have been bought to its top while the ad played: that ad neither counts nor goes past the top.
    if (GetQuote().IsCap || !_game->TryUpgradeParamForAd(UpgradeType()))
        return Redraw();
    UpgradeParam();
    OnUpgradedForAds();
}

} // namespace sh
