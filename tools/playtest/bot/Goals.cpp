/*
 * Turns a goal's name into a question that can be asked again and again while a game goes on. The
 * goals hold references into the session instead of copies, so they see its current state and must
 * not outlive it.
 */
#include "playtest/bot/Goals.h"

#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "playtest/Session.h"
#include "progression/tutorial/TutorialSystem.h"
#include "world/points/BuyablePoint.h"
#include "world/points/PointsFactory.h"

namespace sh {

// A point without a buy pad, or of another kind than BuyablePoint, does not stand in the way.
// While the game is paused the answer is no, whatever has been bought.
bool IsEverythingBought(Session& session) {
    const auto isPending = [](const Ref<BasePointView>& point) {
        return !point->IsBought() && point.As<BuyablePoint>() && point.As<BuyablePoint>()->BuyPad();
    };
    return !session.Get<GameSystem>().GamePaused() && !AnyOf(session.Get<PointsFactory>().GetPoints(), isPending);
}

Goal GoalNamed(Session& session, std::string_view name) {
    if (name == "bought")
        return [&session] { return IsEverythingBought(session); };
    if (name == "level2")
        return [&game = session.Get<GameSystem>()] { return game.Level() >= 2 && !game.GamePaused(); };
    // Flags are tried before tutorial steps, so a name found in both enums means the flag.
    if (const auto flag = ParseEnum<GameFlag>(name))
        return [&flags = session.Get<GameFlags>(), flag] { return flags.Has(*flag); };
    if (const auto step = ParseEnum<TutorialStepAction>(name))
        return [&tutorial = session.Get<TutorialSystem>(), step] { return tutorial.CurrentAction() == *step; };
    throw std::invalid_argument(fmt::format("unknown goal \"{}\"", name));
}

} // namespace sh
