/*
 * Shows a timed ad offer that slides in, draws attention to itself and can turn into a running
 * boost. SetConfig starts the show timer and sets the look; a press opens the reward window, whose
 * callback shows the ad. Once the ad is watched, the show timer is paused and the slider follows
 * the boost's remaining time. The timer running out, the boost finishing or the level being
 * destroyed leads to Hide, which slides the offer out and then reports it through OnOfferHided.
 */
#include "ui/hud/MainWindowOffer.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/config/GameResources.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/timing/GameProgressFactory.h"
#include "core/windows/BaseButton.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/boosts/Boost.h"
#include "services/boosts/BoostSystem.h"
#include "ui/hud/SideSlide.h"
#include "ui/rewards/RewardWindow.h"

namespace sh {

SH_COMPONENT(MainWindowOffer);

namespace {

// Added to the configured scale, so a scale of 1 pulses up to 1.2.
constexpr float PULSE_GROWTH = 0.2f;
constexpr float PULSE_TIME = 1;
constexpr float SETTLE_TIME = 0.3f;
constexpr float BOUNCE_PAUSE = 3;
constexpr float BOUNCE_TIME = 0.4f;
constexpr float WIGGLE_OVERLAP = 0.2f;
constexpr float WIGGLE_TIME = 0.66f;

/// Empty for a placement that is no boost.
std::string_view BoostSubTitle(AdPlacement placement) {
    switch (placement) {
    case AdPlacement::BoostSpeedUp:
        return "Movement speed<br>+100%";
    case AdPlacement::BoostIncome:
        return "BOOST INCOME<BR>X2";
    case AdPlacement::BoostPrisoner:
        return "BOOST PRISONERS INCOME<BR>X2";
    case AdPlacement::BoostWardenPoliceman:
        return "CALM PRISONERS";
    default:
        return "";
    }
}

// Fractions of a second are dropped and zero parts left out: 45.9 gives "45 sec", 120 gives "2
// min" and 90 gives "1 min 30 sec".
std::string DurationText(float duration) {
    const int minutes = static_cast<int>(duration) / 60;
    const int seconds = static_cast<int>(duration) % 60;
    if (minutes == 0)
        return fmt::format("{} sec", seconds);
    return seconds == 0 ? fmt::format("{} min", minutes) : fmt::format("{} min {} sec", minutes, seconds);
}

} // namespace

void MainWindowOffer::Describe(Fields& fields) {
    BaseOffer::Describe(fields);
    SH_FIELDS(fields, _slider, _icon, _state1Text, _window, _state1Container, _state2Container, _adImage, _subImages,
              _offerConfigs);
}

void MainWindowOffer::Construct() {
    _button->SetCallback({this, &MainWindowOffer::OnPressedButton});
    _levels->OnDestroyLevel.Add(this, &MainWindowOffer::OnShowingComplete);
}

void MainWindowOffer::SetConfig(Node& parent, AdPlacement placement) {
    // Comes first, so a placement without a config, which returns early below, still ends when the
    // timer does.
    RestartShowTimer();
    GetNode().SetParent(parent, Keep::Local);
    SetActive(true);
    _placement = placement;
    _config = FindIf(_offerConfigs, [&](const AdPlacementConfig& config) { return config.Placement == placement; });
    if (!_config)
        return;

    _state = OfferState::Showing;
    // Fetched before ShowLook, which takes the duration text from the boost.
    _boost = _boosts->GetAdBoost(placement);
    ShowLook();
    SlideIn(*_window);
    StartAttention();
}

void MainWindowOffer::RestartShowTimer() {
    const float duration = _balance->DefaultBalance().MainWindowOfferDuration;
    _showProgress = _progresses->CreateProgress(this, GameParamType::MainWindowOfferShowDuration, duration, false);
    // Hooked up before Reset starts the new run.
    _showProgress->CompletedEvent.Add(this, &MainWindowOffer::OnShowingComplete);
    _showProgress->Reset();
}

void MainWindowOffer::ShowLook() {
    // This placement has a separate icon for each level, named by placement and level id with two
    // underscores between. OnPressedButton joins its icon name with one.
    const bool byLevel = _placement == AdPlacement::BoostWardenPoliceman;
    _icon->SetSprite(
        byLevel ? _resources->GetSprite(fmt::format("{}__{}", NameOf(_placement), _levels->CurrentLevel()->Id()))
                : _config->Icon);
    _icon->GetNode().SetLocalScale(_config->Scale);
    _slider->SetFillAmount(1);
    // Clears any scale left on the node, since SetParent kept its local values.
    GetNode().SetLocalScale(1);
    ShowRunning(false);
    SetBoostNotFree();
}

void MainWindowOffer::ShowRunning(bool running) {
    _state1Container->SetActive(!running);
    _state2Container->SetActive(running);
    _adImage->SetActive(!running);
}

void MainWindowOffer::StartAttention() {
    if (_config->Fx)
        _config->Fx->Activate();
    // Starts from the scale ShowLook has set and swings back and forth, one second each way.
    _pulse = tween::Scale(_icon->GetNode(), _config->Scale + PULSE_GROWTH, PULSE_TIME)
                 .SetEase(Ease::Linear)
                 .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
    const Tween bounce = tween::PunchScale(_window->GetNode(), {0, 0.1f, 0}, BOUNCE_TIME).SetEase(Ease::Linear);
    const Tween wiggle = tween::PunchRotation(*_adImage, {0, 0, -30}, WIGGLE_TIME).SetEase(Ease::InSine);
    // The bounce runs from 3 to 3.4 s. The wiggle starts at 3 + 0.4 - 0.2 = 3.2 s, overlapping it,
    // and ends at 3.86 s, when the loop begins again.
    _bounce = Sequence(*this)
                  .Insert(BOUNCE_PAUSE, bounce)
                  .Insert(BOUNCE_PAUSE + BOUNCE_TIME - WIGGLE_OVERLAP, wiggle)
                  .SetLoops(LOOP_FOREVER);
}

void MainWindowOffer::StopAttention() {
    _pulse.Kill();
    _bounce.Kill();
    // Killing a tween can leave its target midway, so rotation and scale are put back by hand; the
    // icon eases back below.
    _adImage->SetLocalRotation(NO_ROTATION);
    _window->GetNode().SetLocalScale(1);
    if (!_config)
        return;
    tween::Scale(_icon->GetNode(), _config->Scale, SETTLE_TIME);
    if (_config->Fx)
        _config->Fx->Deactivate();
}

void MainWindowOffer::OnPressedButton() {
    // Presses count just while the offer is waiting and has a boost to give.
    if (_state != OfferState::Showing || !_boost)
        return;
    RewardWindowData data;
    data.Placement = _placement;
    data.IconName = NameOf(_placement);
    if (_placement == AdPlacement::BoostWardenPoliceman)
        data.IconName += fmt::format("_{}", _levels->CurrentLevel()->Id());
    data.SubTitle = BoostSubTitle(_placement);
    data.DurationSeconds = static_cast<int>(_boost->Config().Duration);
    data.GetAdRewardCallback = {this, &MainWindowOffer::ShowAd};

    // The show timer is paused only if the window did open; otherwise the offer keeps running out.
    if (const Ref<RewardWindow> window = _windows->OpenWindow<RewardWindow>({data})) {
        PauseProgress();
        window->HideGetButton();
    }
}

void MainWindowOffer::ShowAd() {
    // Undoes the pause made when the reward window opened. If the ad is not watched, the offer
    // goes on with the time it had left.
    ResumeProgress();
    _ad.Show(_placement, {this, &MainWindowOffer::OnAdCompleted});
}

void MainWindowOffer::OnAdCompleted(bool watched) {
    if (watched)
        OnAdViewed();
}

// Gives the reward without the window or the ad.
void MainWindowOffer::SimulateClick() {
    PauseProgress();
    OnAdViewed();
}

void MainWindowOffer::OnAdViewed() {
    StopAttention();
    // From here on OnPressedButton ignores presses.
    _state = OfferState::Opening;
    // No subtitle means the placement is no boost, so there is nothing to run and the offer
    // leaves.
    if (BoostSubTitle(_placement).empty())
        return Hide();
    if (!_boost)
        return;

    // Subscribed before the boost starts, so events raised by the start itself are heard.
    _boost->UpdateEvent.Add(this, &MainWindowOffer::OnBoostUpdate);
    _boost->UpdateParamsEvent.Add(this, &MainWindowOffer::OnBoostParamsUpdate);
    _boost->FinishedEvent.Add(this, &MainWindowOffer::Hide);
    _boosts->RunAdBoost(_placement);
    // Sets the full length by hand, as OnBoostUpdate divides by it.
    OnBoostParamsUpdate();
    // Otherwise the show timer could run out and hide the offer in the middle of the boost.
    PauseProgress();
    ShowRunning(true);
}

void MainWindowOffer::OnBoostUpdate() {
    // With 15 of 60 seconds left the slider stands at 0.25.
    _slider->SetFillAmount(_boost->LeftDuration() / _boostDuration);
}

void MainWindowOffer::OnBoostParamsUpdate() {
    // Whatever is left now counts as a full bar, so a change of the boost's length starts the
    // slider from 1 again.
    _boostDuration = _boost->LeftDuration();
}

void MainWindowOffer::OnShowingComplete() {
    // The level's event reaches offers that are not on show too, and those have nothing to hide.
    if (!GetNode().ActiveSelf())
        return;
    // Runs before the boost's own Hide, so the offer has already let go of the boost's events by
    // then.
    Hide();
    if (_boost)
        _boost->Hide();
}

void MainWindowOffer::Hide() {
    _state = OfferState::Pause;
    if (_boost) {
        // The boost comes from the boost system, and handlers left on it would run again in a
        // later showing.
        _boost->UpdateEvent.RemoveAll(this);
        _boost->UpdateParamsEvent.RemoveAll(this);
        _boost->FinishedEvent.RemoveAll(this);
    }
    // The offer stays active while it slides and is given up at the end.
    SlideOut(*_window).OnComplete({this, &MainWindowOffer::DeSpawn});
}

void MainWindowOffer::DeSpawn() {
    StopAttention();
    PauseProgress();
    // Comes last, so listeners get the offer with its tweens and timer stopped.
    OnOfferHided(*this);
}

void MainWindowOffer::SetBoostFree(bool free) {
    // False changes nothing; SetBoostNotFree is what brings back the ad image and the duration.
    if (!free)
        return;
    _adImage->Deactivate();
    _state1Text->SetText("FREE");
}

void MainWindowOffer::SetBoostNotFree() {
    _adImage->Activate();
    // Without a boost the label is left empty.
    _state1Text->SetText(_boost ? DurationText(_boost->Config().Duration) : "");
}

void MainWindowOffer::OnShowingUpdate() {
    _slider->SetFillAmount(1 - _showProgress->ProgressValue());
}

void MainWindowOffer::PauseProgress() {
    _showProgress->Pause();
}

void MainWindowOffer::ResumeProgress() {
    _showProgress->Play();
}

void MainWindowOffer::ChangeColor(Color color) {
    // Tints just the listed images; others keep their color.
    for (const Ref<Image>& image : _subImages)
        image->SetColor(color);
}

} // namespace sh
