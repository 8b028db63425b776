#pragma once

#include "world/points/BasePointView.h"

namespace sh {

class InteractiveView;

/// A point that the player buys by standing on its pad. It follows him on and off the pad, takes his money while
/// he stands still and keeps the price text. What its purchase shows is each kind's own: the helpers below are the
/// steps they share.
class BuyablePoint : public BasePointView {
public:
    void Describe(Fields& fields) override;

    /// The base configuration, then SetUpSale.
    void SetConfig(const BasePointConfig& config) override;
    void UpdateInfo() override { SetText(); }
    void UpdateText() override { SetText(); }

    /// Empty for a point that has no pad.
    Ref<InteractiveView> BuyPad() const { return _interactiveView; }
    /// Unbought, with a pad that is shown and that no lock keeps from taking money.
    bool IsForSale() const;
    void SetText();

protected:
    /// Every collider comes here. The base reacts to the player only.
    virtual void OnInteractiveTriggerEnter(Collider& other);
    virtual void OnInteractiveTriggerExit(Collider& other);
    /// Whether the pad takes no money while the rank lock is shut.
    virtual bool ObeysLock() const { return false; }
    virtual std::string PadText() const { return GetPriceText(_level); }
    /// What the purchase does to the pad: by default it is blanked and switched off.
    virtual void RetirePad();

    /// Hooks the pad, hides `_assets`, listens for the player's stops and writes the price. It neither shows nor
    /// hides any pad.
    void SetUpSale();
    /// Drops the paying handler; the player no longer counts as on a pad.
    void StopSelling();
    /// For a point that starts bought: marked bought without any event, and StopSelling.
    void StartBought();
    /// The purchase of a point with furniture: StopSelling; confetti on the pad when `byPlayer`; RetirePad; shows
    /// `_assets` and plays the point's clip. The next pads are left to the point.
    void FinishPurchase(bool byPlayer);
    void ShowAssets();
    /// For RetirePad, where the pad goes on as an invisible trigger.
    void KeepPadAsTrigger();
    void ShowNextPoints();
    void HideNextPoints();

    // Set by the template. Each may be empty, but a point with a pad needs the storage.
    Ref<InteractiveView> _interactiveView;
    /// Where the bills fly.
    Ref<PointStorageView> _storageView;
    /// The furniture that the purchase brings.
    Ref<Node> _assets;
    /// The pads of the points that open after this one.
    std::vector<Ref<InteractiveView>> _nextInteractiveView;

private:
    bool TakesMoney() const { return !_isBought && (_isUnlock || !ObeysLock()); }
    void OnPlayerStop();
};

} // namespace sh
