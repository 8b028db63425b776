/*
 * Gathers a snapshot of the game into one JSON object. ReportState asks the game's systems for
 * their values and passes lists through Each with a small function that describes one element.
 * Things in the world get their place from At. A hash over the text of the report is added near
 * the end, so two snapshots can be compared by one short string; since the time is part of that
 * text, equal hashes also call for equal times.
 */
#include "playtest/StateReport.h"

#include <cxxabi.h>

#include "core/level/LevelSystem.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/BaseWindow.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Session.h"
#include "progression/ranks/RankSystem.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/TutorialSystem.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "progression/upgrades/UpgradePointSystem.h"
#include "services/connection/ConnectionSystem.h"
#include "units/base/StationUnit.h"
#include "units/dispatch/AIPoliceSystem.h"
#include "world/items/CollectableItem.h"
#include "world/items/CollectableItemsFactory.h"
#include "world/player/PlayerView.h"
#include "world/points/BuyablePoint.h"
#include "world/points/InteractiveView.h"
#include "world/points/PointsFactory.h"
#include "world/registers/CashRegisterPoint.h"

namespace sh {

namespace {

// An empty list gives an empty array, not null.
template <class List, class Describe>
Json Each(const List& list, Describe describe) {
    Json array = Json::Array();
    for (const auto& element : list)
        array.Append(describe(element));
    return array;
}

// Keeps three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235. Smaller differences mostly
// vanish from the report and so from the hash.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Adds the place on the ground to an object that may already have members; the height, y, is left
// out.
Json At(Vec3 position, Json object) {
    return object.Set("x", Rounded(position.x)).Set("z", Rounded(position.z));
}

// typeid on a reference to a polymorphic object gives its run-time class, so a window is named by
// its derived type. __cxa_demangle allocates with malloc, hence std::free, and the name is copied
// into a string before that buffer goes.
std::string ClassOf(const Object& object) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return std::string(detail::Unqualified(name.get()));
}

Json Windows(Session& session) {
    // Skips empty references first, then windows whose node is not active in the hierarchy.
    const auto isShown = [](const Ref<BaseWindow>& window) { return window && window->GetNode().ActiveInHierarchy(); };
    return Each(Filter(session.Get<WindowsSystem>().AllWindows(), isShown),
                [](auto& window) { return ClassOf(*window); });
}

Json ButtonLine(const ButtonOnScreen& button) {
    // x and y are the middle of the button, not a corner, so they can serve as the place to tap.
    return Json::Object({{"path", button.Path},
                         {"text", button.Label},
                         {"x", RoundToInt(button.Center.x)},
                         {"y", RoundToInt(button.Center.y)},
                         {"w", RoundToInt(button.Size.x)},
                         {"h", RoundToInt(button.Size.y)}});
}

Json Player(Session& session) {
    const PlayerView& player = session.Get<PlayerView>();
    const ItemList items = session.Get<CollectableItemsFactory>().GetParentItems(player);
    return At(player.Position(),
              Json::Object({{"items", Each(items, [](auto& item) { return NameOf(item->Type()); })}}));
}

// Optional keys are left out when they do not apply: "toPay" is there only while the point is for
// sale, and "moneyPad" only for a register that has one.
Json Point(const Ref<BasePointView>& point) {
    Json json = Json::Object({{"id", point->ID()},
                              {"type", NameOf(point->Type())},
                              {"placeId", point->PlaceId()},
                              {"bought", point->IsBought()}});
    const Ref<BuyablePoint> buyable = point.As<BuyablePoint>();
    if (buyable && buyable->IsForSale())
        json.Set("toPay", buyable->PriceLeft());
    // A register pays out on a pad of its own, beside the one where it serves.
    if (const Ref<CashRegisterPoint> till = point.As<CashRegisterPoint>(); till && till->MoneyPad())
        json.Set("moneyPad", At(till->MoneyPad()->Position(), Json::Object()));
    // The reported place is that of a pad where one exists: the buy pad first, then an interactive
    // view below the point, even an inactive one. Without either it is the point's own position.
    const Ref<InteractiveView> pad = buyable && buyable->BuyPad()
                                         ? buyable->BuyPad()
                                         : point->GetNode().GetComponentInChildren<InteractiveView>(Inactive::Include);
    return At(pad ? pad->Position() : point->Position(), json);
}

Json Unit(const Ref<StationUnit>& unit) {
    return At(unit->Position(), Json::Object({{"id", unit->UnitId()},
                                              {"type", NameOf(unit->GetUnitType())},
                                              {"skin", NameOf(unit->Skin())},
                                              {"state", unit->StateName()}}));
}

Json TaskLine(const Ref<GameTask>& task) {
    return Json::Object({{"id", task->ID()},
                         {"text", task->GetTaskText()},
                         {"count", task->CurrentCount()},
                         {"goal", task->NeedCount()}});
}

/// The level of every upgrade, by name: the staff's, the player's and the rooms', and the points'.
Json Upgrades(Session& session) {
    // The three lists go into one flat object, with nothing to tell which of them a name came
    // from.
    Json levels = Json::Object();
    for (const UpgradableParam& param : session.Get<AIPoliceSystem>().UpgradableParams)
        levels.Set(std::string(NameOf(param.GameParamType)), param.ParamValueConfig.Level);
    for (const UpgradableParam& param : session.Get<UpgradePlayerSystem>().UpgradableParams())
        levels.Set(std::string(NameOf(param.GameParamType)), param.ParamValueConfig.Level);
    for (const UpgradePointData& entry : session.Get<UpgradePointSystem>().UpgradableParams().UpgradePointsDataList)
        levels.Set(std::string(NameOf(entry.GameParamType)), entry.Level);
    return levels;
}

/// FNV-1a.
std::string Hash(std::string_view text) {
    // The multiplication is meant to overflow; unsigned arithmetic wraps modulo 2^64, as the
    // algorithm requires.
    uint64_t hash = 0xcbf29ce484222325;
    // Without the cast a signed char of 0x80 or above would be sign-extended, 0xE9 to
    // 0xFFFFFFFFFFFFFFE9, and spoil the upper bits.
    for (const char byte : text)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    // Written as text with leading zeros, because many JSON readers hold numbers as doubles, which
    // are exact only up to 2^53.
    return fmt::format("{:016x}", hash);
}

// Counts the node itself and all below it, so a node with two childless children gives 3.
int CountObjects(const Node& node) {
    int count = 1;
    for (int index = 0; index < node.ChildCount(); ++index)
        count += CountObjects(node.Child(index));
    return count;
}

} // namespace

Json ReportState(Session& session) {
    const GameSystem& game = session.Get<GameSystem>();
    const TutorialSystem& tutorial = session.Get<TutorialSystem>();
    const RankSystem& ranks = session.Get<RankSystem>();
    // These keys are present at any stage of the game. A currency that does not exist yet counts
    // as 0, the rank is 1 until its system is inited, and the tutorial is null while none is
    // playing.
    Json state = Json::Object({
        {"time", Rounded(session.Now())},
        {"gameState", NameOf(game.State())},
        {"level", game.Level()},
        {"soft", game.Soft() ? game.Soft()->IntValue() : 0},
        {"hard", game.Hard() ? game.Hard()->IntValue() : 0},
        {"rank", ranks.IsInited() ? ranks.GetCurrentRank() : 1},
        {"flags", ToJson(session.Get<GameFlags>().GetAllFlags())},
        {"tutorial", tutorial.IsPlaying() ? Json(NameOf(tutorial.CurrentAction())) : Json()},
        {"tasks", Each(session.Get<TaskSystem>().GetTasksForUI(), TaskLine)},
        {"windows", Windows(session)},
        {"buttons", Each(session.Get<UiSystem>().PressableButtons(), ButtonLine)},
        {"player", Player(session)},
        {"points", Each(session.Get<PointsFactory>().GetPoints(), Point)},
        {"units", Each(session.GetEngine().Root().GetComponentsInChildren<StationUnit>(), Unit)},
        {"upgrades", Upgrades(session)},
        {"objects", CountObjects(session.GetEngine().Root())},
        {"errors", session.ErrorCount()},
    });
    // Covers the text exactly as it stands here, so adding, renaming or reordering a field above
    // changes the hash of an unchanged game.
    state.Set("hash", Hash(state.Dump()));
    // Outside the hash: it is the clock that the connection check set, not the game's own state.
    return state.Set("serverTime", session.Get<ConnectionSystem>().ServerTime().ToString());
}

} // namespace sh
