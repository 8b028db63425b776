/*
 * Runs what all points share: price lines, rank lock and saved progress. SetConfig must come
 * before LoadSave, because it fills Prices and sets the starting level, which the save then
 * replaces. Buy credits a line of the current level; once all lines of that level are paid, it
 * raises the level and calls CompleteBuy, which raises OnBought. The rank lock is checked once the
 * rank system is ready, and a locked point is checked again when the level-up window closes.
 */
#include "world/points/BasePointView.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/camera/GameCamera.h"
#include "core/params/GameParamFactory.h"
#include "core/save/SaveData.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameSystem.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/WindowsSystem.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/assets/Fields.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "progression/ranks/RankSystem.h"
#include "ui/levelup/LevelUpRewardWindow.h"
#include "world/player/PlayerView.h"
#include "world/points/LockPoint.h"

namespace sh {

namespace {

const Vec3 UNLOCK_LOOK_OFFSET{0, 0, -2};
constexpr float UNLOCK_LOOK_TIME = 2;
constexpr float UNLOCK_DELAY = 1.5f;

auto OfLevel(int level) {
    // Captures the level by value, since the returned lambda outlives the argument.
    return [level](const PointPrice& line) { return line.Level == level; };
}

/// Joins what `describe` says of each unpaid line of a level.
template <class Describe>
std::string DescribeUnpaid(const std::vector<PointPrice>& prices, int level, bool nextLevel, Describe describe) {
    // Completed lines and other levels add nothing, so a fully paid level gives an empty text.
    std::string text;
    for (const PointPrice& line : prices)
        if (line.Level == level && !line.IsCompleted)
            text += nextLevel ? fmt::format("Until Level \n {}", line.Remaining()) : describe(line);
    return text;
}

} // namespace

SH_COMPONENT(BasePointView);

void BasePointView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, IsUpgradable, RoomId, PointId, _globalId, _type, _placeId, _startLevel, _animation);
    SH_FIELDS(fields, _overrideConfig, _localConfig);
    SH_FIELDS(fields, _openPlayerLevel, _lockedObject, _unlockCameraPoint, _roomExpandPoint);
}

const BalanceConfig& BasePointView::Balance() const {
    return _balance->DefaultBalance();
}

void BasePointView::SetConfig(const BasePointConfig& config) {
    _level = _startLevel;
    _config = _overrideConfig ? &_localConfig : &config;
    _spendMoneyValue = Balance().SpendMoneyValue;
    FillUpgradePrices();
    // The lock check needs the current rank. If that is not known yet, it waits for OnInit, and
    // CheckLevelIncreased then unsubscribes itself.
    if (_rankSystem->IsInited())
        CheckLevelIncreased();
    else
        _rankSystem->OnInit.Add(this, &BasePointView::CheckLevelIncreased);
}

void BasePointView::FillUpgradePrices() {
    // Prices below the start level are dropped: with a start level of 2, no line of level 1 is
    // made.
    for (const CurrencyConfig& currency : _config->Prices)
        if (currency.Level >= _startLevel)
            for (const ParamConfig& price : currency.Prices)
                Prices.push_back({.Level = currency.Level, .Type = price.ParamType, .Target = price.BaseValue});
}

const PointLevelConfig* BasePointView::FindLevelRow(const BasePointConfig& config, int level) {
    return FindIf(config.Levels, [&](const PointLevelConfig& row) { return row.Level == level; });
}

float BasePointView::FirstLevelParam(const BasePointConfig& config, GameParamType type, float fallback) {
    // Looks only at the first row, whatever its level number. The fallback covers both an empty
    // list and a row without that type.
    if (config.Levels.empty())
        return fallback;
    const ParamConfig* param =
        FindIf(config.Levels.front().Params, [&](const ParamConfig& row) { return row.ParamType == type; });
    return param ? param->BaseValue : fallback;
}

void BasePointView::CreateLevelParams(const PointLevelConfig& row) {
    for (const ParamConfig& param : row.Params)
        _params->CreateParam(this, param.ParamType, param.BaseValue);
}

void BasePointView::SetPlayerOnPad(bool entered) {
    _playerEnter = entered;
    _playerView->SetIsPlayerEnterFlag(entered);
}

void BasePointView::PlayAnimation() {
    if (_animation)
        _animation->Play();
}

void BasePointView::CheckLevelIncreased() {
    _rankSystem->OnInit.Remove(this, &BasePointView::CheckLevelIncreased);
    // At the first load the save is applied before the rank is known, and may have opened the point already.
    if (!_lockedObject || _isUnlock || _isBought || _rankSystem->GetCurrentRank() >= _openPlayerLevel) {
        HideLockedObject();
        // Repeated here because HideLockedObject returns before setting the flag when the point
        // has no lock object.
        _isUnlock = true;
        return;
    }
    _lockedObject->SetNeedLevel(_openPlayerLevel);
    _lockedObject->SetText(fmt::format("Level {}", _openPlayerLevel));
    ShowLockedObject();
    if (const auto window = _windows->GetWindow<LevelUpRewardWindow>())
        window->Closed.Add(this, &BasePointView::OnLevelIncreased);
}

void BasePointView::OnLevelIncreased(BaseWindow& window) {
    // Stays subscribed while the rank is too low: with a needed level of 5, closing the window at
    // rank 4 does nothing and closing it at rank 5 unlocks the point.
    if (_rankSystem->GetCurrentRank() < _openPlayerLevel)
        return;
    // Removed before the windows are closed, so a Closed raised by that call cannot run this a
    // second time.
    window.Closed.Remove(this, &BasePointView::OnLevelIncreased);
    _windows->CloseAllWindows();
    const Vec3 place = _unlockCameraPoint ? _unlockCameraPoint->Position() : Position();
    _gameCamera->TutorialMoveTo(place + UNLOCK_LOOK_OFFSET, UNLOCK_LOOK_TIME, false);
    // Until this delayed call the lock stays visible and IsUnlock stays false.
    InvokeSystem::StartInvoke({this, &BasePointView::HideLockedObject}, UNLOCK_DELAY);
}

void BasePointView::ShowLockedObject() {
    if (_lockedObject)
        _lockedObject->SetActive(true);
}

void BasePointView::HideLockedObject() {
    if (!_lockedObject)
        return;
    _lockedObject->SetActive(false);
    _isUnlock = true;
}

bool BasePointView::Buy(GameParamType type, float value) {
    PointPrice* line =
        FindIf(Prices, [&](const PointPrice& price) { return price.Level == _level && price.Type == type; });
    // No line of this type at the current level: nothing is credited.
    if (!line)
        return false;
    // With 60 of 100 paid, a value of 40 completes the line. Anything above the target stays on
    // this line and is not carried to the next level.
    line->Current += value;
    line->IsCompleted = line->Target <= line->Current;
    // A level may have several lines, one per currency, and all of them must be complete.
    if (!PriceReached(_level))
        return false;
    // Raised before CompleteBuy, so listeners of OnBought already see the new level.
    ++_level;
    CompleteBuy(true);
    return true;
}

void BasePointView::CompleteBuy(bool byPlayer) {
    // Reports only the player's first purchase: later upgrades find _isBought set, and loading a
    // save passes false. OnBought is raised in all these cases.
    if (byPlayer && PointId > 0 && !_isBought) {
        _eventProvider->TriggerEvent(GameEvents::BuyPoint, {RoomId, PointId});
        _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::BuyPoint, {_type, _placeId});
    }
    _isBought = true;
    OnBought(*this);
}

PointPrice* BasePointView::CurrentLine() {
    return FindIf(Prices, OfLevel(_level));
}

// Rounds up, so 0.4 left still counts as 1 to pay. Only the level's first line is read, and a
// level without lines gives 0.
int BasePointView::PriceLeft() const {
    const PointPrice* line = FindIf(Prices, OfLevel(_level));
    return line ? static_cast<int>(std::ceil(line->Remaining())) : 0;
}

// Drops the fraction: 12.7 paid gives 12.
int BasePointView::GetRemainingMoney() const {
    const PointPrice* line = FindIf(Prices, OfLevel(_level));
    return line ? static_cast<int>(line->Current) : 0;
}

void BasePointView::LoadSave(const PointData& pointData) {
    _region = pointData.Region;
    // Must be set before CurrentLine, which searches by _level. The saved payment is then fitted
    // to today's price: 80 saved against a target of 50 becomes 49, and a target of 0 gives 0, not
    // -1.
    _level = pointData.Level;
    _isBought = pointData.IsBought;
    // Only a payment completes a line, so one whose price has dropped since the save must keep something to pay.
    if (PointPrice* line = CurrentLine())
        line->Current = std::max(std::min(static_cast<float>(pointData.RemainingMoney), line->Target - 1), 0.0f);
    if (_isBought)
        CompleteBuy(false);
    else
        Block();
    // Comes last, so it sees the restored level and payment whichever branch ran.
    UpdateInfo();
}

std::string BasePointView::GetPriceText(int level, bool nextLevel) const {
    if (IsCap(level))
        return "MAX";
    return DescribeUnpaid(Prices, level, nextLevel,
                          [](const PointPrice& line) { return fmt::format("{}", line.Remaining()); });
}

std::string BasePointView::GetUpgradePriceText(int level, bool nextLevel) const {
    if (Count(Prices) < level)
        return "MAX";
    return DescribeUnpaid(Prices, level, nextLevel, [](const PointPrice& line) {
        // The amount is rounded to a whole number here, while the other price texts print the
        // remainder as it is.
        return fmt::format("level {}\n {}<sprite name={}>", line.Level, RoundToInt(line.Remaining()),
                           NameOf(line.Type));
    });
}

std::string BasePointView::GetPriceText() const {
    std::string text = "Buy";
    // Joins the unpaid lines of every level, not just those of the current one.
    for (const PointPrice& line : Prices)
        if (!line.IsCompleted)
            text += fmt::format("{}<sprite name={}>", line.Remaining(), NameOf(line.Type));
    return text;
}

bool BasePointView::IsCap(int level) const {
    return CountIf(Prices, OfLevel(level)) < level;
}

bool BasePointView::IsCapLevels(int level) const {
    return level >= Count(Prices);
}

// A level without any lines counts as reached, since nothing in it is unpaid.
bool BasePointView::PriceReached(int level) const {
    return AllOf(Prices, [&](const PointPrice& line) { return line.Level != level || line.IsCompleted; });
}

// Covers the lines of all levels, and is also true when there are none.
bool BasePointView::PriceReached() const {
    return AllOf(Prices, [](const PointPrice& line) { return line.IsCompleted; });
}

} // namespace sh
