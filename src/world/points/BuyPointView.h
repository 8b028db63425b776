/*
 * Declares a point with two ways in: the pad's events, hooked up by the base, and the triggers of
 * its own object, forwarded to the same handlers. Payment and pad come from BuyablePoint, while
 * the list of parts and a second price text are kept here.
 */
#pragma once

#include "world/points/BuyablePoint.h"

namespace sh {

class LevelSystem;
class ParticleEffect;
class Text;

/// Buys the IBuyElement parts beneath it. Its trigger is a pad, or a collider on its own object.
class BuyPointView : public BuyablePoint {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override { OnInteractiveTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override { OnInteractiveTriggerExit(other); }

    void SetConfig(const BasePointConfig& config) override;
    void UpdateInfo() override;
    void CompleteBuy(bool byPlayer) override;
    void Block() override { BlockAll(); }

    void BuyAll();
    void BlockAll();
    void RestoreAll();

protected:
    void Construct() override;
    // While the rank lock is shut, a stop here starts no payment.
    bool ObeysLock() const override { return true; }
    std::string PadText() const override { return GetPriceText(); }

private:
    void OnStartSession();

    Ref<Node> _buyBody;
    Ref<Text> _text;
    Ref<ClipAnimation> _showAnimation;
    Ref<ParticleEffect> _buyVfx;
    Inject<LevelSystem> _levelSystem{this};
    std::vector<Ref<IBuyElement>> _buyElements;
};

} // namespace sh
