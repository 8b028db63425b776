/*
 * Shows one reward offer as a pooled HUD view with a countdown bar. Rebuild binds a balance row,
 * starts a new countdown and plays the entrance; progress updates then redraw the bar. The end of
 * the countdown and the destruction of the level both lead to OnOfferHided, whose listener has to
 * call Hide and take the view back. Hiding, pausing and the tap handler rely on what Rebuild sets,
 * so Rebuild comes first.
 */
#include "progression/offers/RewardOfferUI.h"

#include "core/balance/BalanceConfig.h"
#include "core/config/GameResources.h"
#include "core/level/LevelSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "core/windows/BaseButton.h"
#include "core/windows/WindowsSystem.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "ui/hud/SideSlide.h"
#include "ui/rewards/RewardOfferWindow.h"

namespace sh {

SH_COMPONENT(RewardOfferUI);

namespace {

constexpr float ICON_PULSE_SCALE = 1.2f;
constexpr float BOUNCE_PAUSE = 3;

} // namespace

void RewardOfferUI::Describe(Fields& fields) {
    BaseUIView::Describe(fields);
    SH_FIELDS(fields, _button, _slider, _icon, _description, _animContainer);
    fields.Require({"button", "slider", "icon", "description", "animContainer"});
}

void RewardOfferUI::Construct() {
    // A level that goes away counts as time run out, so the offer leaves by the same path.
    _levelSystem->OnDestroyLevel.Add(this, &RewardOfferUI::OnShowingComplete);
    _button->SetCallback({this, &RewardOfferUI::OnPressedButton});
}

void RewardOfferUI::Rebuild(Node& parent, const RewardOfferConfig& config, bool isExpand) {
    // Stored before RestartTimer, which reads HoldDuration from it.
    _config = &config;
    _isExpandArea = isExpand;
    RestartTimer();

    _description->SetText(config.TextFirst);
    _icon->SetSprite(_resources->GetSprite(config.RewardType));
    GetNode().SetParent(parent, Keep::Local);
    GetNode().SetLocalScale(1);
    PlayEntrance();
}

void RewardOfferUI::RestartTimer() {
    _showProgress = _progresses->CreateProgress(this, GameParamType::Timer, _config->HoldDuration, false);
    _showProgress->CompletedEvent.Add(this, &RewardOfferUI::OnShowingComplete);
    _showProgress->UpdatedEvent.Add(this, &RewardOfferUI::OnShowingUpdate);
    _showProgress->SetTarget(_config->HoldDuration);
    _showProgress->Reset();
}

void RewardOfferUI::PlayEntrance() {
    SlideIn(*_animContainer);

    Node& icon = _icon->GetNode();
    // A view from the pool may still have the scale of an unfinished pulse, so the entrance starts
    // from 1; the pulse then swings between 1 and 1.2.
    icon.SetLocalScale(1);
    tween::Scale(icon, ICON_PULSE_SCALE, 1).SetEase(Ease::Linear).SetLoops(LOOP_FOREVER, LoopType::Yoyo);

    Node& body = _animContainer->GetNode();
    body.SetLocalScale(1);
    Sequence(*this)
        .AppendInterval(BOUNCE_PAUSE)
        .Append(tween::PunchScale(body, {0, 0.1f, 0}, 0.4f).SetEase(Ease::Linear))
        .SetLoops(LOOP_FOREVER);
}

void RewardOfferUI::Hide() {
    PauseProgress();
    SlideOut(*_animContainer);
}

void RewardOfferUI::OnPressedButton() {
    if (const Ref<RewardOfferWindow> window = _windows->GetWindow<RewardOfferWindow>())
        window->Open({_config, _isExpandArea});
}

void RewardOfferUI::PauseProgress() {
    _showProgress->Pause();
}

void RewardOfferUI::ResumeProgress() {
    _showProgress->Play();
}

bool RewardOfferUI::IsPlaying() const {
    // False as well before the first Rebuild, when there is no progress yet.
    return _showProgress && _showProgress->IsActive();
}

void RewardOfferUI::OnShowingUpdate() {
    // The bar drains: at a progress of 0.25 the fill is 0.75.
    _slider->SetFillAmount(1 - _showProgress->ProgressValue());
}

void RewardOfferUI::OnShowingComplete() {
    OnOfferHided(*this);
}

} // namespace sh
