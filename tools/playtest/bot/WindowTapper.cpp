/*
 * Decides on at most one tap per look at the screen, with REACTION_SECONDS between looks. An ad
 * that has run out comes first, then the element the tutorial points at, then the front window,
 * for which Choose() weighs purchases, ads, rewards and closing. Calls between two looks repeat
 * the last answer, so the caller keeps waiting while a window is open.
 */
#include "playtest/bot/WindowTapper.h"

#include "core/SceneData.h"
#include "core/state/GameFlags.h"
#include "core/windows/AdBaseButton.h"
#include "core/windows/CloseWindowButton.h"
#include "core/windows/WindowBack.h"
#include "core/windows/WindowsSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Session.h"
#include "playtest/Thumb.h"
#include "playtest/bot/Shopper.h"
#include "progression/tutorial/TutorialArrow.h"
#include "progression/tutorial/TutorialSystem.h"
#include "services/ads/HouseAd.h"
#include "ui/flow/TutorialWindow.h"
#include "ui/hud/GameWindow.h"
#include "ui/levelup/LevelUpRewardWindowItem.h"
#include "ui/rewards/DailyRewardsWindow.h"
#include "ui/rewards/ReturnToGameWindow.h"
#include "ui/rewards/RewardWindow.h"
#include "ui/rewards/SwatWindow.h"
#include "ui/upgrades/UpgradeRow.h"

namespace sh {

namespace {

/// Longer than a button takes to spring back.
constexpr double REACTION_SECONDS = 0.4;

using Buttons = std::vector<ButtonOnScreen>;

// The result points into the list it was given, so that list has to live as long as the pointer is
// used.
const ButtonOnScreen* ButtonIn(const Buttons& buttons, const Node& area) {
    return FindIf(buttons, [&](const ButtonOnScreen& button) { return button.Target->GetNode().IsInside(area); });
}

template <class T>
bool Is(const ButtonOnScreen& button) {
    return button.Target->GetNode().GetComponent<T>();
}

/// Whatever the class of the button, it carries the ad mark.
bool ShowsAnAd(const ButtonOnScreen& button) {
    const Node& node = button.Target->GetNode();
    const auto hasMark = [](const Ref<Text>& text) { return text->GetText().find("name=Ad>") != std::string::npos; };
    const Ref<Node> badge = node.FindDescendant("Ad");
    return Is<AdBaseButton>(button) || (badge && badge->ActiveInHierarchy()) ||
           AnyOf(node.GetComponentsInChildren<Text>(), hasMark);
}

// The HUD is a BaseWindow too, but its buttons are no business of the window logic.
bool BelongsToAWindow(const ButtonOnScreen& button) {
    const Ref<BaseWindow> window = button.Target->GetNode().GetComponentInParent<BaseWindow>();
    return window && !window.As<GameWindow>();
}

bool Closes(const ButtonOnScreen& button) {
    return Is<CloseWindowButton>(button);
}

bool IsPlain(const ButtonOnScreen& button) {
    return !ShowsAnAd(button) && !Closes(button) && !Is<WindowBack>(button);
}

template <class... Windows>
bool IsOneOf(const BaseWindow& window) {
    return (dynamic_cast<const Windows*>(&window) || ...);
}

} // namespace

// The last running window in the list wins. The HUD and the tutorial's own window do not count, or
// the interface would seem busy while they are up.
Ref<BaseWindow> WindowTapper::FrontWindow() const {
    Ref<BaseWindow> front;
    for (const Ref<BaseWindow>& window : _session.Get<WindowsSystem>().AllWindows())
        if (window->IsRunning() && !IsOneOf<GameWindow, TutorialWindow>(*window))
            front = window;
    return front;
}

bool WindowTapper::Act() {
    if (_session.Now() < _nextLookAt)
        return _isBusy;
    _nextLookAt = _session.Now() + REACTION_SECONDS;

    const SceneData& scene = _session.Get<SceneData>();
    const HouseAd& ad = *scene.ManagerAdObject().As<HouseAd>();
    const Ref<Node> pointedAt = _followsFinger ? scene.Arrow()->PointedElement() : nullptr;
    const Ref<BaseWindow> window = FrontWindow();
    // An ad or a window keeps the bot busy even when there is nothing to press yet, such as during
    // an ad's countdown.
    _isBusy = ad.IsShowing() || window;
    if (!_isBusy && !pointedAt)
        return false;

    const Buttons buttons = _session.Get<UiSystem>().PressableButtons();
    const ButtonOnScreen* choice = ad.SecondsLeft() <= 0 ? ButtonIn(buttons, ad.GetNode()) : nullptr;
    if (!choice && pointedAt)
        choice = ButtonIn(buttons, *pointedAt);
    // The choice may point into this filtered list, so it is kept in a variable of its own until
    // after the tap.
    const Buttons inWindows = Filter(buttons, BelongsToAWindow);
    if (!choice && window)
        choice = Choose(inWindows, *window);
    if (choice) {
        Log::Debug("Bot at {:.1f} s: taps {}", _session.Now(), choice->Path);
        _thumb.Tap(*choice);
        // This matters when the finger points at a button outside any window: the tap alone then
        // makes the interface busy until the next look.
        _isBusy = true;
    }
    return _isBusy;
}

const ButtonOnScreen* WindowTapper::Choose(const Buttons& buttons, BaseWindow& window) {
    // Browse() is called even if nothing gets bought, since it is what records the prices.
    if (const auto rows = window.GetNode().GetComponentsInChildren<UpgradeRow>(); !rows.empty()) {
        const Ref<UpgradeRow> row = _shopper.Browse(rows);
        const Buttons plain = Filter(buttons, IsPlain);
        // The row's plain button is looked up among the filtered ones, then found again in the
        // caller's list, because the filtered list dies with this block.
        if (const ButtonOnScreen* buy = row ? ButtonIn(plain, row->GetNode()) : nullptr)
            return ButtonIn(buttons, buy->Target->GetNode());
        const Buttons ads = Filter(buttons, ShowsAnAd);
        // An ad is considered only when no row is to be bought with money, so the turn for an ad
        // is not spent on such a visit.
        const Ref<UpgradeRow> forAnAd = row ? nullptr : _shopper.WorthAnAd(rows);
        if (const ButtonOnScreen* ad = forAnAd ? ButtonIn(ads, forAnAd->GetNode()) : nullptr)
            return ButtonIn(buttons, ad->Target->GetNode());
    }
    if (const auto* reward = dynamic_cast<const RewardWindow*>(&window)) {
        // The tutorial's case and VIP come without an ad. Otherwise the plain choice is worth the wait for it.
        const TutorialStepAction step = _session.Get<TutorialSystem>().CurrentAction();
        const bool isGift =
            step == TutorialStepAction::TakeRewardCase || step == TutorialStepAction::SpawnVipPrisonerDelay;
        // If the wanted button is not running yet, the general rule below decides.
        if (const Ref<BaseButton> wanted = isGift ? reward->AdButton() : reward->GetButton(); wanted->IsRunning())
            return ButtonIn(buttons, wanted->GetNode());
    }

    // A window that gives something has its plain button pressed before it is closed. In any other
    // window closing comes first, and a plain button is pressed only if there is no close button.
    // With neither, the result is null and the bot waits.
    const bool givesSomething = IsOneOf<DailyRewardsWindow, ReturnToGameWindow, SwatWindow>(window) ||
                                window.GetNode().GetComponentInChildren<LevelUpRewardWindowItem>();
    const ButtonOnScreen* plain = FindIf(buttons, IsPlain);
    const ButtonOnScreen* close = FindIf(buttons, Closes);
    return plain && (givesSomething || !close) ? plain : close;
}

} // namespace sh
