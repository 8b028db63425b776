// Paying for a point bill by bill, faster and faster, while the player stays on its pad.
#include "core/balance/BalanceConfig.h"
#include "core/params/GameParamFactory.h"
#include "core/state/GameSystem.h"
#include "world/points/BasePointView.h"
#include "world/points/PointStorageView.h"
#include "world/points/PointsFactory.h"

namespace sh {

namespace {

/// The balance's SpendMoneyValue counts in these shares of the price.
constexpr float SHARE_UNIT = 0.02f;
constexpr float ROUND_SUM = 10;

} // namespace

void BasePointView::SpendCurrency(PointStorageView& storage) {
    if (!_paying.IsRunning() && CurrentLine())
        _paying = Pay(&storage);
}

Task BasePointView::Pay(Ref<PointStorageView> storage) {
    const PointPrice& line = *CurrentLine();
    float wait = Balance().CollectDelay;
    while (_playerEnter && !_isBought) {
        wait = std::max(wait * Balance().DecreaseCollectDelayK, Balance().MinCollectDelay);
        co_await RealDelay(wait);
        // An ad may have bought the point during the wait.
        if (_isBought || !PayStep(line, *storage))
            co_return;
    }
    _points->StopBuy();
}

bool BasePointView::PayStep(const PointPrice& line, PointStorageView& storage) {
    const float money = _params->GetParamValue(&*_gameSystem, GameParamType::Soft);
    if (money < 1)
        OnOutOfMoney();
    if (money < 1 || line.Remaining() < 1)
        return false;
    const int amount = static_cast<int>(std::min(static_cast<float>(StepAmount(line)), money));
    _points->BuyPoint(*this, amount, storage, line.Type);
    Buy(GameParamType::Soft, static_cast<float>(amount));
    UpdateInfo();
    return true;
}

int BasePointView::StepAmount(const PointPrice& line) const {
    if (line.Target <= Balance().UseSpendMoneyValueAfter)
        return 1;
    // At least 1, or a line whose share rounds to 0 could never be paid.
    return std::max(RoundToInt(GetPercentValue(line.Target, line.Remaining())), 1);
}

float BasePointView::GetPercentValue(float targetValue, float delta) const {
    return std::min(delta, targetValue * _spendMoneyValue * SHARE_UNIT);
}

float BasePointView::SetSpendCurrenValue(float delta) const {
    const float odd = std::fmod(delta, ROUND_SUM);
    const float step = odd != 0 && delta < _spendMoneyValue ? odd : _spendMoneyValue;
    return _gameSystem->IsEnoughCurrency(GameParamType::Soft, step) ? step : 1;
}

} // namespace sh
