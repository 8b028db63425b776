#pragma once

#include <optional>
#include <vector>

#include "core/enums/GameParamType.h"
#include "core/windows/BaseUIView.h"

namespace sh {

class AdBaseButton;
class BaseButton;
class GameResources;
class GameSystem;
class Image;
class UiUpgradeIndicator;

/// A row that sells the next level of an upgrade, for money or for ads.
class UpgradeRow : public BaseUIView {
public:
    Event<> SuccessfulBuy;

    void Describe(Fields& fields) override;
    virtual void Init();
    virtual void Redraw();

    virtual GameParamType UpgradeType() const = 0;
    /// Nothing while the next level is not for sale.
    std::optional<int> PriceOnOffer() const;

    void EnableFade(bool flag) { _fadePanel->SetActive(flag); }
    /// The ad button only, and without changing its colours.
    void SetInteractableButton(bool interactable);

protected:
    /// What the next level costs, and where the upgrade stands.
    struct Quote {
        int Price = 0;
        int FilledPips = 0;
        int Pips = 0;
        bool CanUpgrade = false;
        bool IsCap = false;
        /// A price of 0 reads "FREE".
        bool MayBeFree = false;
    };

    virtual Quote GetQuote() const = 0;
    virtual void UpgradeParam() = 0;
    virtual void OnUpgradedForAds() { SuccessfulBuy(); }

    Ref<AdBaseButton> _buyButtonAds;
    Ref<Image> _icon;
    Inject<GameSystem> _game{this};
    Inject<GameResources> _resources{this};

private:
    bool CanBuy(const Quote& quote) const;
    /// Shows as many pips as the upgrade has levels, once: a redraw only fills them.
    void EnableIndicators();
    void SetIndicators(int maxLevel);
    void RedrawIndicators(int level);
    void OnBuyButtonClicked();
    void OnAdWatched();

    Ref<BaseButton> _buyButton;
    Ref<Node> _fadePanel;
    std::vector<Ref<UiUpgradeIndicator>> _indicators;
};

} // namespace sh
