#pragma once

#include "world/points/BuyablePoint.h"

namespace sh {

/// A plain buyable area: the purchase only swaps one look for another.
class NewAreaView : public BuyablePoint {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;
    bool Buy(GameParamType type, float value) override;
    void CompleteBuy(bool byPlayer) override;

protected:
    bool ObeysLock() const override { return true; }
    std::string PadText() const override { return GetPriceText(); }

private:
    Ref<Node> _body;
    Ref<Node> _preBuy;
    Ref<ClipAnimation> _buyAnimation;
};

} // namespace sh
