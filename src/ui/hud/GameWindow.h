/*
 * Declares the HUD window and the access that other code has to parts of it: the boost container,
 * the tasks button's rectangle and the ad timer. The scene references come through Describe, the
 * currency params through Open, and the tasks button's original place through Init. Other systems
 * are injected.
 */
#pragma once

#include <memory>

#include "core/enums/GameFlag.h"
#include "core/windows/BaseWindow.h"

namespace sh {

class AdTimer;
class AppEventProvider;
class BaseButton;
class CheatsSystem;
class ClipAnimation;
class CollectableItemsFactory;
class GameFlags;
class GameParam;
class GameSystem;
class Image;
class LevelSystem;
class RankSystem;
class RewardAnimalOffer;
class SWATMissionsSystem;
class TaskListItem;
class TaskUISystem;
class Text;

/// The HUD: currencies, rank, the side buttons and the places where offers appear.
class GameWindow : public BaseWindow {
public:
    GameWindow();
    // Must stay out of line, since TaskUISystem is only declared in this header.
    ~GameWindow() override;

    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;

    // Gives out the node itself, so callers can place offers under it.
    Node& BoostContainer() const { return *_boostContainer; }
    RectTransform& TaskButtonRect() const;
    AdTimer& ADTimer() const;

    /// Dims everything but the tasks button.
    void PutTaskButtonInFade();
    // Undoes PutTaskButtonInFade by restoring both parent and position among siblings.
    void PutTaskButtonToDefaultState();

    void UpgradeRankText(int rank);
    /// Timed to the arrival of the flying bills.
    void PlayGetSoftSoftAnimation();
    void SetActiveSoftButton(bool active);
    // Needs the params that Open fetches.
    void UpdateCurrency();
    void UpdateResources();

private:
    void InitButtons();
    void InitSwatButton();
    void InitRank();
    void OnPressedSwat();
    void OnPressedTasks();
    void OnFlagChange(GameFlag flag);
    // Handles just the first init event, then unsubscribes.
    void OnRankInit();
    void OnRankIncreased();
    void OnExpProgress(float value);
    void StopExpTweens();
    void ShowExpText();

    Ref<Text> _softText, _hardText;
    Ref<ClipAnimation> _softIconAnimation;
    Ref<Node> _resourcesContainer;
    Ref<BaseButton> _softButton, _swatMissionButton, _tasksButton, _settingsButton;
    Ref<Text> _swatMissionTime;
    Ref<Node> _swatMissionMark;
    Ref<Node> _boostContainer;
    Ref<TaskListItem> _task;
    // Two bars for one value: the under one leads and the other catches up.
    Ref<Image> _expProgress, _expProgressUnder;
    Ref<Text> _expText, _rankLevel;
    Ref<AdTimer> _adTimer;
    Ref<RewardAnimalOffer> _rewardAnimalOffer;
    Ref<Node> _fadeParent;

    // Null before the first Open.
    Ref<GameParam> _soft, _hard;
    std::unique_ptr<TaskUISystem> _taskUISystem;
    // Where the tasks button belongs; read in InitButtons while it is still there.
    Ref<Node> _taskButtonParent;
    int _taskButtonSiblingIndex = 0;

    Inject<GameSystem> _game{this};
    Inject<GameFlags> _flags{this};
    Inject<LevelSystem> _levels{this};
    Inject<CollectableItemsFactory> _items{this};
    Inject<CheatsSystem> _cheats{this};
    Inject<SWATMissionsSystem> _swat{this};
    Inject<RankSystem> _ranks{this};
    Inject<AppEventProvider> _events{this};
};

} // namespace sh
