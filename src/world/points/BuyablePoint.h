#pragma once

#include "world/points/BasePointView.h"

namespace sh {

class InteractiveView;

/// A point that the player buys by standing on its pad. It follows him on and off the pad, takes his money while
/// he stands still, keeps the price text, and at the purchase swaps the pad for the furniture and the next pads.
class BuyablePoint : public BasePointView {
public:
    void Describe(Fields& fields) override;

    /// Hooks the pad, hides `_assets` and writes the price. It neither shows nor hides any pad.
    void SetConfig(const BasePointConfig& config) override;
    void UpdateInfo() override { SetText(); }
    void UpdateText() override { SetText(); }
    /// The base completion, then FinishPurchase.
    void CompleteBuy(bool byPlayer) override;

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

    /// Marks the point bought and stops taking money; confetti when `byPlayer`; RetirePad; shows `_assets`, plays
    /// the point's clip and shows the next pads. It raises no event, so it also serves points that start bought.
    void FinishPurchase(bool byPlayer);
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
