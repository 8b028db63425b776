/*
 * Creates the game's parameters and two timed progresses, moves currency while collecting the
 * changes for analytics, and decides when a new day starts. Construct subscribes to the loaders,
 * and Init has to run before the methods that use the kept Refs, such as _soft and _level.
 * OnLoadedGame switches the state to Play and settles the current day, while Tick compares server
 * time with _lastVisitedDay. Both day checks share that date and _dailyRestartTime, which
 * SetGameParams can fill beforehand from a saved time.
 */
#include "core/state/GameSystem.h"

#include "core/balance/GameBalanceConfigs.h"
#include "core/level/LevelSystem.h"
#include "core/loading/LoadingSystem.h"
#include "core/params/GameParamFactory.h"
#include "core/save/SaveSystem.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/timing/GameProgressFactory.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/WindowsSystem.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "services/ads/AdSystem.h"
#include "services/connection/ConnectionSystem.h"
#include "ui/settings/RateGameWindow.h"
#include "units/dispatch/AIPoliceSystem.h"

namespace sh {

namespace {

constexpr float PLAY_MINUTE = 60;
constexpr float SOFT_REPORT_PERIOD = 30;
constexpr float RATE_WINDOW_DELAY = 55;
constexpr float START_AGGRESSIVE_COUNT = 2;

// Rooms 1 to 4 override the caller's place: room 2 gives cashier_room_2 whatever was passed, and
// an id such as 7 gives the caller's own place back.
SoftReceivedPlace SpendingPlace(int roomId, SoftReceivedPlace elsewhere) {
    switch (roomId) {
    case 1:
        return SoftReceivedPlace::cashier_1_room_1;
    case 2:
        return SoftReceivedPlace::cashier_room_2;
    case 3:
        return SoftReceivedPlace::cashier_room_3;
    case 4:
        return SoftReceivedPlace::cashier_room_4;
    default:
        return elsewhere;
    }
}

// At 03:59 the hour is 3 and this is false, so the time between midnight and four does not begin a
// new day.
bool IsPastDailyHour(DateTime time) {
    return time.Split().Hour >= GameSystem::DAILY_HOURS;
}

} // namespace

void GameSystem::Construct() {
    _loader->OnLoadedGame.Add(this, &GameSystem::OnLoadedGame);
    _levels->OnLoadedLevel.Add(this, &GameSystem::OnLoadedLevel);
}

void GameSystem::Init() {
    // Must come first: OnCompleteTimer uses _levelTimer and SendSoftReceivedEvent uses _soft, and
    // both Refs are set in CreateParams.
    CreateParams();
    _progresses->CreateProgress(this, GameParamType::Timer, PLAY_MINUTE, true)
        ->CompletedEvent.Add(this, &GameSystem::OnCompleteTimer);
    _progresses->CreateProgress(this, GameParamType::None, SOFT_REPORT_PERIOD, true)
        ->CompletedEvent.Add(this, &GameSystem::SendSoftReceivedEvent);
}

// In the order in which they are saved.
void GameSystem::CreateParams() {
    const BalanceConfig& balance = _balance->DefaultBalance();
    const auto create = [this](GameParamType type, float value) {
        return _params->CreateParam(this, type, value, true);
    };
    create(GameParamType::DailyQuestsRewardReceived, 0);
    _level = create(GameParamType::Level, 1);
    _soft = create(GameParamType::Soft, balance.StartSoft);
    _hard = create(GameParamType::Hard, 0);
    create(GameParamType::Exp, 0);
    create(GameParamType::AggressiveCount, START_AGGRESSIVE_COUNT);
    create(GameParamType::PlayerLevel, 1);
    _levelTimer = create(GameParamType::Timer, 1);
    create(GameParamType::DogSpawnCountZone0, static_cast<float>(balance.DogSpawnCount1));
    create(GameParamType::DogSpawnCountZone1, static_cast<float>(balance.DogSpawnCount2));
    create(GameParamType::BuyedPoints, 0);
    create(GameParamType::BoughtExpands, 1);
    create(GameParamType::DailyRewardCurrentDay, 1);
    create(GameParamType::DailyRewardReceived, 0);
}

Ref<GameParam> GameSystem::Param(GameParamType type) const {
    return _params->GetParam(this, type);
}

void GameSystem::Tick(float) {
    CheckLocalTimers();
}

void GameSystem::OnLoadedGame() {
    _state = GameState::Play;
    SetCurrentDay();
    _events->TriggerEvent(GameEvents::LevelStart, {_levelTimer->Value});
    _events->TriggerEvent(GameEvents::SetUserPropertyLocation, {Level()});
    _ads->ShowBanner();
}

void GameSystem::OnLoadedLevel() {
    // Unsubscribing on the first call keeps later level loads from scheduling the rate window
    // again.
    _levels->OnLoadedLevel.Remove(this, &GameSystem::OnLoadedLevel);
    ShowRateWindow();
}

void GameSystem::ShowRateWindow() {
    // Both flags are needed: a player who has RateGameShowed without RateGameCompleted is still
    // offered the window.
    const bool hasRated = _flags->Has(GameFlag::RateGameShowed) && _flags->Has(GameFlag::RateGameCompleted);
    if (_flags->Has(GameFlag::TutorialSaveStep10) && !hasRated)
        InvokeSystem::StartInvoke({this, [this] { _windows->OpenWindow<RateGameWindow>(); }}, RATE_WINDOW_DELAY);
}

// The finish carries the old number and the start the new one: after minute 3 the events are
// LevelFinish 3 and LevelStart 4, so the change has to stay between them.
void GameSystem::OnCompleteTimer() {
    _events->TriggerEvent(GameEvents::LevelFinish, {_levelTimer->Value});
    _levelTimer->Change(1);
    _events->TriggerEvent(GameEvents::LevelStart, {_levelTimer->Value});
}

// Sends both reports even if no money moved. The current balance goes into each as soft_total
// before the event, and Reset comes after it, so that clearing cannot touch what is being sent.
void GameSystem::SendSoftReceivedEvent() {
    for (SoftReceivedEventData* report : {&_eventSoftIncome, &_eventSoftSpend}) {
        report->UpdateParam(SoftReceivedPlace::soft_total, _soft->IntValue());
        _events->TriggerEvent(GameEvents::SoftReceived, {*report});
        report->Reset();
    }
}

// A type other than Soft or Hard gives an empty Ref, which AddCurrency and SpendCurrency skip and
// IsEnoughCurrency answers with false.
Ref<GameParam> GameSystem::Currency(GameParamType type) const {
    if (type == GameParamType::Soft)
        return _soft;
    return type == GameParamType::Hard ? _hard : Ref<GameParam>();
}

void GameSystem::AddCurrency(GameParamType type, int value, SoftReceivedPlace place) {
    if (const Ref<GameParam> currency = Currency(type))
        currency->Change(static_cast<float>(value));
    if (type == GameParamType::Soft)
        ChangeSoftEventData(SoftReceivedType::income, place, value);
}

bool GameSystem::IsEnoughCurrency(GameParamType type, float needed) const {
    const Ref<GameParam> currency = Currency(type);
    return currency && needed <= currency->Value;
}

void GameSystem::SpendCurrency(GameParamType type, float value, SoftReceivedPlace place) {
    if (const Ref<GameParam> currency = Currency(type))
        currency->Change(-value);
    // Spending is reported as a negative whole number: a price of 150 goes in as -150.
    ChangeSoftEventData(SoftReceivedType::spend, SpendingPlace(_levels->CurrentRoomId(), place),
                        -static_cast<int>(value));
}

// A RewardedCase is paid out as Soft. With a type that is no currency nothing is paid, but the
// game is still saved.
void GameSystem::ClaimReward(GameParamType type, int amount, int /*id*/, SoftReceivedPlace place) {
    AddCurrency(type == GameParamType::RewardedCase ? GameParamType::Soft : type, amount, place);
    _save->Save();
}

void GameSystem::ChangeSoftEventData(SoftReceivedType type, SoftReceivedPlace place, int amount) {
    (type == SoftReceivedType::income ? _eventSoftIncome : _eventSoftSpend).UpdateParam(place, amount);
}

void GameSystem::AddExp(int value) {
    Param(GameParamType::Exp)->Change(static_cast<float>(value));
}

void GameSystem::AddPrisonersCount(GameParamType type, float value) {
    // Param would find other parameters too, so the check limits this method to the two zone caps;
    // other types are ignored.
    if (type == GameParamType::DogSpawnCountZone0 || type == GameParamType::DogSpawnCountZone1)
        Param(type)->Change(value);
}

void GameSystem::SetLevel(int level) {
    _level->SetValue(static_cast<float>(level));
}

void GameSystem::IncLevel() {
    _level->Change(1);
    _events->TriggerEvent(GameEvents::ChangeLocation);
}

void GameSystem::ClearSoft() {
    _soft->SetValue(0);
}

void GameSystem::ResetBoughtExpands() {
    Param(GameParamType::BoughtExpands)->SetValue(1);
}

// Negative once the restart time has passed and has not yet been moved on.
float GameSystem::ToNextDayTime() const {
    return static_cast<float>(_dailyRestartTime - _connection->ServerTime());
}

// Say the saved reset is due on 5 May at 04:00. On 4 May it is taken and 4 May becomes the last
// visited day, so CheckLocalTimers waits until four the next morning. From 5 May on it is refused,
// both fields stay as they were, and SetCurrentDay can work out the day itself.
void GameSystem::SetGameParams(DateTime date) {
    // Whole dates: by the day of the year, a reset due on 1 January would count as past on 31 December, and the day
    // before it would be day 0, which is not 31 December either: the new day would come a night early.
    if (IsPastDailyHour(date) && _connection->ServerTime().Date() >= date.Date())
        return;
    _dailyRestartTime = date;
    _lastVisitedDay = date.Date().AddDays(-1);
}

// Works only while no restart time is known. A first start at 10:00 resets the timers at once; one
// at 02:00 skips that and leaves the reset to CheckLocalTimers at four.
void GameSystem::SetCurrentDay() {
    if (_dailyRestartTime != DateTime())
        return;
    const DateTime now = _connection->ServerTime();
    if (IsPastDailyHour(now) && now.Date() != _lastVisitedDay) {
        // Marking the day as visited keeps CheckLocalTimers from resetting a second time on the
        // next tick.
        _lastVisitedDay = now.Date();
        ResetLocalTimers();
    }
    UpdateCurrentDay();
}

void GameSystem::CheckLocalTimers() {
    const DateTime now = _connection->ServerTime();
    // Whole dates, for the same reason as in SetGameParams; and a return a year later to the day is a new day too.
    if (now.Date() == _lastVisitedDay || !IsPastDailyHour(now))
        return;
    _lastVisitedDay = now.Date();
    // The restart time moves before the reset, so listeners of OnResetLocalTimers already get the
    // time to the next day from ToNextDayTime.
    UpdateCurrentDay();
    ResetLocalTimers();
}

// On 5 May at 10:00 this gives 6 May at 04:00.
void GameSystem::UpdateCurrentDay() {
    _dailyRestartTime = _connection->ServerTime().Date().AddDays(1).AddHours(DAILY_HOURS);
}

// The event is raised at every reset, before the reward parameters change. A reward taken on day 3
// moves the day to 4 and clears the mark; one not taken leaves day 3 in place.
void GameSystem::ResetLocalTimers() {
    OnResetLocalTimers();
    const Ref<GameParam> received = Param(GameParamType::DailyRewardReceived);
    if (received->Value == 0)
        return;
    received->SetValue(0);
    Param(GameParamType::DailyRewardCurrentDay)->Change(1);
}

// Adds a counter at 0 for a type not seen before. The reference points into _upgradeParamsAds, so
// it must not be kept past a call that can add another counter or replace the list.
UpgradeParamAdData& GameSystem::AdCounter(GameParamType paramType) {
    if (auto* counter = FindIf(_upgradeParamsAds, [&](const auto& other) { return other.Param == paramType; }))
        return *counter;
    return _upgradeParamsAds.emplace_back(UpgradeParamAdData{paramType, 0});
}

// Uses the higher of the levels that the two upgrade systems report, and gives null when no row
// has exactly that level.
const UpgradeParamAdConfig* GameSystem::AdPriceAtCurrentLevel(GameParamType paramType) const {
    const int level = std::max(_police->GetLevel(paramType), _playerUpgrades->GetLevel(paramType));
    return FindIf(_balance->DefaultBalance().UpgradeParamForAdConfig,
                  [&](const UpgradeParamAdConfig& row) { return row.Level == level; });
}

bool GameSystem::TryUpgradeParamForAd(GameParamType paramType) {
    UpgradeParamAdData& counter = AdCounter(paramType);
    // The bus stop's upgrades cost the first row's ads at every level.
    const bool isBus = paramType == GameParamType::BusCapacity || paramType == GameParamType::BusCircle;
    const auto& rows = _balance->DefaultBalance().UpgradeParamForAdConfig;
    const UpgradeParamAdConfig* price = isBus && !rows.empty() ? &rows.front() : AdPriceAtCurrentLevel(paramType);
    // With an AdCount of 3 the counter goes to 1 and 2 with false, then reaches 3, returns to 0
    // and gives true. Without a price the test stops early and the ad is not counted.
    if (!price || ++counter.CurrentAdValue < price->AdCount)
        return false;
    counter.CurrentAdValue = 0;
    return true;
}

std::string GameSystem::GetUpgradeParamByAdInfo(GameParamType paramType) {
    const int watched = AdCounter(paramType).CurrentAdValue;
    const UpgradeParamAdConfig* price = AdPriceAtCurrentLevel(paramType);
    return price && price->AdCount > 1 ? fmt::format("{}/{}", watched, price->AdCount) : "";
}

} // namespace sh
