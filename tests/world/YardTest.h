/*
 * Sets up a small yard whose prices, limits and delays are fixed here, so tests can expect exact
 * amounts. The constructor picks the level and edits the balance before any game runs; a test may
 * edit further and then calls Start, which can be repeated to kill and restore the game. The
 * helpers find objects by path under the level's root and place the player directly, without
 * walking.
 */
#pragma once

#include "core/balance/BalanceConfig.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/WindowsSystem.h"
#include "support/GameTest.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"

namespace sh {

/// The game on test_levels/yard, with round numbers in the balance.
class YardTest : public GameTest {
protected:
    static constexpr int HALL_PRICE = 500;
    static constexpr int CARRY_LIMIT = 4;
    static constexpr int STOCK = 6;
    static constexpr int TILL_LIMIT = 25;

    YardTest() {
        Set("SkipTutorial=true");
        UseLevel("test_levels/yard");
        // The constants above go into the balance here, so the expectations and the game share the
        // same numbers.
        EditBalance(&UseRoundNumbers);
    }

    /// Also a kill, when a game is running. The greeting windows are put away.
    void Start() {
        GameTest::Start();
        Run(1);
        Get<WindowsSystem>().CloseAllWindows();
        Run(1);
    }

    /// The object at a path such as "Hall/Pad".
    Node& At(std::string_view path) { return *Root().FindDescendant(std::string("BareLevel/") += path); }

    template <class T>
    T& At(std::string_view path) {
        return *At(path).GetComponent<T>();
    }

    bool IsShown(std::string_view path) { return At(path).ActiveInHierarchy(); }

    void StandOn(std::string_view path, float seconds) {
        PlacePlayer(At(path).Position());
        Run(seconds);
    }

    void StepAside() { StandOn("PlayerStart", 0.5f); }
    // Adds the difference to the present amount, which may be negative: 50 to 400 adds 350.
    void SetSoft(int amount) { Get<GameSystem>().AddCurrency(GameParamType::Soft, amount - Soft()); }
    int Carried(GameParamType type = GameParamType::None) {
        return Get<CollectableItemsFactory>().GetItemCountFromPlayer(type);
    }
    bool Has(GameFlag flag) { return Get<GameFlags>().Has(flag); }

private:
    static void UseRoundNumbers(BalanceConfig& balance) {
        balance.StartSoft = 0;
        balance.CollectDelay = balance.MinCollectDelay = balance.CollectItemDelay = 0.1f;
        balance.SpawnResourceDelay = 0;
        // Prices of 5 and 10 are thus paid coin by coin, and the Hall's 500 in steps of 50.
        balance.UseSpendMoneyValueAfter = 20;
        balance.SpendMoneyValue = 5; // a tenth of the price per step
        SetPrice(balance, PointType::NewAreaPoint, HALL_PRICE);
        SetPrice(balance, PointType::NewArea, 10);
        SetPrice(balance, PointType::RewardPoint, 5);
        SetPrice(balance, PointType::SWAT, 5);
        balance.RewardPointConfig.clear();
        // A task's reward would shift the amounts that tests compare.
        for (TaskConfig& task : balance.Tasks)
            task.Reward = {};
        for (BasePointConfig& point : balance.Points) {
            if (point.Type == PointType::BaseGenerator)
                point.Levels = {{1, {{GameParamType::Timer, 0.2f}, {GameParamType::Capacity, STOCK}}}};
            if (point.Type == PointType::RewardPoint)
                point.Levels = {{1, {{GameParamType::RewardTime, 0.2f}, {GameParamType::RewardCount, TILL_LIMIT}}}};
        }
        for (UnitConfig& unit : balance.Units)
            for (ParamConfig& param : unit.ParamConfigs)
                if (unit.UnitType == UnitType::Player && param.ParamType == GameParamType::ItemCapacity)
                    param.BaseValue = CARRY_LIMIT;
        // The capacity is in the unit's parameters and in the first row of the upgrade table, so
        // both are set.
        for (UpgradeParamConfig& table : balance.UpgradePlayerParamConfig)
            if (table.Type == GameParamType::ItemCapacity)
                table.ParamValueConfigs.front().Value = CARRY_LIMIT;
    }
};

} // namespace sh
