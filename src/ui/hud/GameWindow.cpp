/*
 * Runs the in-game HUD by listening to other systems and turning their events into texts, bars and
 * button states. Init makes the lasting subscriptions and wires the buttons; Open fetches the
 * currency params and fills in the first values. Rank progress goes through OnExpProgress, which
 * animates a number and two bars, and a rank increase empties them. The tasks button can be moved
 * under a fade and back, using the place noted in Init.
 */
#include "ui/hud/GameWindow.h"

#include "core/debug/CheatsSystem.h"
#include "core/level/LevelSystem.h"
#include "core/params/GameParam.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/BaseButton.h"
#include "core/windows/WindowsSystem.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "progression/ranks/RankSystem.h"
#include "progression/swat/SWATMissionsSystem.h"
#include "ui/hud/AdTimer.h"
#include "ui/hud/RewardAnimalOffer.h"
#include "ui/rewards/SwatWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/tasks/TaskListItem.h"
#include "ui/tasks/TaskListWindow.h"
#include "ui/tasks/TaskUISystem.h"
#include "world/items/CollectableItemsFactory.h"

namespace sh {

SH_COMPONENT(GameWindow);

namespace {
// Seconds between the call and the icon's animation.
constexpr float SOFT_ARRIVAL_DELAY = 0.9f;
constexpr float EXP_COUNT_TIME = 1;
// The front bar starts after 0.5 s and runs 0.8 s, so it ends at 1.3 s, 0.3 s behind the bar under
// it.
constexpr float EXP_BAR_DELAY = 0.5f;
constexpr float EXP_BAR_TIME = 0.8f;
} // namespace

// Defined here, where TaskUISystem is a complete type, because the unique_ptr member must be able
// to destroy it.
GameWindow::GameWindow() = default;
GameWindow::~GameWindow() = default;

void GameWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _softText, _hardText, _softIconAnimation, _resourcesContainer, _softButton, _swatMissionButton,
              _tasksButton, _settingsButton, _swatMissionTime, _swatMissionMark, _boostContainer, _task, _expProgress,
              _expProgressUnder, _expText, _rankLevel, _adTimer, _rewardAnimalOffer, _fadeParent);
}

void GameWindow::Init() {
    BaseWindow::Init();
    _levels->OnDestroyLevel.Add(this, &GameWindow::Close);
    _items->OnUpdateUIItem.Add(this, &GameWindow::UpdateResources);
    InitSwatButton();
    InitButtons();
    // Built around the window's own task item and owned by the window, so it ends with it.
    _taskUISystem = GetContainer().Make<TaskUISystem>(*_task);
    InitRank();
    _rewardAnimalOffer->Init();
    // Creates the timer's progress, which ShowAdTimer and HideAdTimer rely on.
    _adTimer->Init();
}

void GameWindow::InitSwatButton() {
    // An arriving car brings up both the button and its mark. The button goes when the mission is
    // removed or times out.
    _swat->OnCarArrived.Add(this, [this] {
        _swatMissionButton->SetActive(true);
        _swatMissionMark->Activate();
    });
    const auto hideButton = [this] { _swatMissionButton->SetActive(false); };
    _swat->MissionRemove.Add(this, hideButton);
    _swat->MissionTimeout.Add(this, hideButton);
    _swat->MissionTimeUpdate.Add(this, [this](const std::string& time) { _swatMissionTime->SetText(time); });
}

void GameWindow::InitButtons() {
    _softButton->SetCallback({this, [this] { _cheats->AddSoft(); }});
    _swatMissionButton->SetCallback({this, &GameWindow::OnPressedSwat});
    _settingsButton->SetCallback({this, [this] { _windowSystem->OpenWindow<SettingsWindow>(); }});
    _tasksButton->SetCallback({this, &GameWindow::OnPressedTasks});
    // Sets the state for a flag that was raised earlier; the subscription below deals with one
    // raised later.
    _tasksButton->SetActive(_flags->Has(GameFlag::FirstTask));
    _flags->FlagChange.Add(this, [this](GameFlag flag, bool) { OnFlagChange(flag); });
    // Noted before PutTaskButtonInFade can move the button, as its own place could not be found
    // afterwards.
    _taskButtonParent = _tasksButton->GetNode().Parent();
    _taskButtonSiblingIndex = _tasksButton->GetNode().SiblingIndex();
}

void GameWindow::InitRank() {
    _ranks->OnUpdateProgress.Add(this, &GameWindow::OnExpProgress);
    _ranks->OnRankIncreased.Add(this, &GameWindow::OnRankIncreased);
    _ranks->OnInit.Add(this, &GameWindow::OnRankInit);
}

void GameWindow::Open(const Arguments& list) {
    // Both params are null until now, and UpdateCurrency reads them, so it must not be called
    // before the first opening.
    _soft = _game->Soft();
    _hard = _game->Hard();
    _soft->UpdatedEvent.Add(this, &GameWindow::UpdateCurrency);
    _hard->UpdatedEvent.Add(this, &GameWindow::UpdateCurrency);
    UpdateCurrency();
    UpdateResources();
    BaseWindow::Open(list);
}

RectTransform& GameWindow::TaskButtonRect() const {
    return _tasksButton->GetRectTransform();
}

AdTimer& GameWindow::ADTimer() const {
    return *_adTimer;
}

void GameWindow::PutTaskButtonInFade() {
    _fadeParent->Activate();
    // As a child of the fade's node, the button depends on that node being active.
    _tasksButton->GetNode().SetParent(*_fadeParent);
}

void GameWindow::PutTaskButtonToDefaultState() {
    // The button leaves the fade before the fade is turned off, or it would vanish with it. The
    // index is set after the parent, because it counts among that parent's children.
    _tasksButton->GetNode().SetParent(*_taskButtonParent);
    _tasksButton->GetNode().SetSiblingIndex(_taskButtonSiblingIndex);
    _fadeParent->Deactivate();
}

void GameWindow::UpgradeRankText(int rank) {
    _rankLevel->SetText(std::to_string(rank));
}

void GameWindow::PlayGetSoftSoftAnimation() {
    InvokeSystem::StartInvoke({this, [this] { _softIconAnimation->Play(); }}, SOFT_ARRIVAL_DELAY);
}

void GameWindow::SetActiveSoftButton(bool active) {
    _softButton->SetActive(active);
}

void GameWindow::UpdateCurrency() {
    _softText->SetText(std::to_string(_soft->IntValue()));
    _hardText->SetText(fmt::format("{}", _hard->Value));
}

void GameWindow::UpdateResources() {
    _resourcesContainer->Deactivate();
}

void GameWindow::OnPressedSwat() {
    _windowSystem->OpenWindow<SwatWindow>();
    // Opening the window counts as having seen the mission; the next car sets the mark again.
    _swatMissionMark->Deactivate();
}

void GameWindow::OnPressedTasks() {
    // Sent before the window opens, so the tutorial event precedes whatever opening it sets off.
    _events->TriggerEvent(AppEventType::Tutorial, GameEvents::TapQuestsButton);
    _windowSystem->OpenWindow<TaskListWindow>();
}

void GameWindow::OnFlagChange(GameFlag flag) {
    if (flag == GameFlag::FirstTask)
        _tasksButton->SetActive(true);
}

void GameWindow::OnRankInit() {
    // Runs once: it takes itself off the event, and later rank texts come through UpgradeRankText.
    _ranks->OnInit.Remove(this, &GameWindow::OnRankInit);
    UpgradeRankText(_ranks->GetCurrentRank());
}

// Empties both bars, so the next progress grows from zero and does not shrink from the old rank's
// fill.
void GameWindow::OnRankIncreased() {
    StopExpTweens();
    _expProgress->SetFillAmount(0);
    _expProgressUnder->SetFillAmount(0);
    ShowExpText();
}

// Animates a gain whose new totals the rank system already holds; value is the fill both bars end
// at.
void GameWindow::OnExpProgress(float value) {
    StopExpTweens();
    const auto exp = static_cast<float>(_ranks->GetCurrentExp());
    // The target is read at each tick, and the counted amount is shown as a whole number.
    const auto show = [this](float counted) {
        _expText->SetText(fmt::format("{}/{}", ClampToInt(counted), _ranks->GetTargetExp()));
    };
    // Counts up from the amount before the gain: 120 after a gain of 20 runs from 100 to 120. With
    // 30 after a gain of 50 the start would be -20, so it is held at 0.
    tween::Value(*_expText, std::max(0.0f, exp - _ranks->GetExpDelta()), exp, EXP_COUNT_TIME, show)
        .OnComplete({this, &GameWindow::ShowExpText});
    // The lower bar moves at once and shows the gain ahead of the front bar, which follows after
    // its delay.
    tween::Fill(*_expProgressUnder, value, EXP_COUNT_TIME);
    tween::Fill(*_expProgress, value, EXP_BAR_TIME).SetDelay(EXP_BAR_DELAY);
}

// Tweens are found by the element they drive. Stopping them first keeps a new gain from competing
// with an unfinished one.
void GameWindow::StopExpTweens() {
    tween::Kill(*_expText);
    tween::Kill(*_expProgress);
    tween::Kill(*_expProgressUnder);
}

void GameWindow::ShowExpText() {
    _expText->SetText(_ranks->GetExpText());
}

} // namespace sh
