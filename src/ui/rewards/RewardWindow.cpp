/*
 * Words a reward pop-up from a RewardWindowData and runs the caller's callback for the pressed
 * button. Open resets the window, stores the data and calls UpdateInfo, which takes its texts from
 * ChooseWording and fills the widgets. Both buttons go through Choose, where TryClaim must agree
 * before the callback runs and the window closes. The game flags are only read here, to tell a
 * free reward from one that costs an ad.
 */
#include "ui/rewards/RewardWindow.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/config/GameResources.h"
#include "core/state/GameFlags.h"
#include "core/windows/CloseWindowButton.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/rewards/GrowIn.h"

namespace sh {

SH_COMPONENT(RewardWindow);

namespace {

// UpdateInfo compares the ad button's text with this one to pick the colour, so a free reward must
// use exactly this text.
constexpr const char* CLAIM = "CLAIM";
constexpr const char* CLAIM_WITH_AD = "<sprite name=Ad>CLAIM";
constexpr const char* NO_THANKS = "No thanks";

std::string GainText(int amount) {
    return fmt::format("获得 {}<sprite name=Soft>", amount);
}

} // namespace

void RewardWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _title, _subTitle, _timeText, _getButton, _adButton, _icon, _timerObject, _adColor, _freeColor);
}

void RewardWindow::Init() {
    _getButton->SetCallback({this, &RewardWindow::GetReward});
    _adButton->SetCallback({this, &RewardWindow::GetAdReward});
    BaseWindow::Init();
}

void RewardWindow::Open(const Arguments& list) {
    if (list.IsEmpty())
        return Close();
    // Undoes what the last use may have left: old data, buttons hidden through HideGetButton or
    // HideAdButton, and a locked close button.
    Reset();
    if (!list.Is<RewardWindowData>(0))
        return;
    _data = list.Get<RewardWindowData>(0);
    UpdateInfo();
    GetCloseButton()->SetActive(!_data.LockClose);
    BaseWindow::Open(list);
}

void RewardWindow::Reset() {
    _data = {};
    ShowGetButton();
    ShowAdButton();
    GetCloseButton()->SetActive(true);
}

RewardWindow::Wording RewardWindow::ChooseWording() const {
    const std::string seconds = fmt::format("{} sec.", _data.DurationSeconds);
    // The first case and the first VIP are free; the flag says that the free one has been had.
    const auto claim = [this](GameFlag hadFreeOne) { return _flags->Has(hadFreeOne) ? CLAIM_WITH_AD : CLAIM; };
    // For a VIP, AdReward is a multiplier and not an amount: 3 at a SoftValue of 50 shows 150.
    const float vipAmount = _balance->DefaultBalance().SoftValue * static_cast<float>(_data.AdReward);

    switch (_data.Placement) {
    case AdPlacement::BoostSpeedUp:
        return {"Speed up", "You will be able to run faster", CLAIM_WITH_AD, "", seconds};
    case AdPlacement::BoostIncome:
        return {"x2 cash", "BOOST INCOME<br>X2", CLAIM_WITH_AD, "", seconds};
    case AdPlacement::BoostPrisoner:
        return {"VIP囚犯", "BOOST PRISONERS INCOME<BR>X2", CLAIM_WITH_AD, "", seconds};
    case AdPlacement::BoostWardenPoliceman:
        // Whole minutes: 150 seconds gives 2 min., and anything under 60 gives 0 min.
        return {"Warden", "CALM PRISONERS", CLAIM_WITH_AD, "", fmt::format("{} min.", _data.DurationSeconds / 60)};
    case AdPlacement::RewardedCase:
        return {"Money Case!", GainText(_data.AdReward), claim(GameFlag::FreeRewardedCase), NO_THANKS, ""};
    case AdPlacement::VIPPrisoner:
        return {"VIP", fmt::format("VIP囚犯<br>{}<sprite name=Soft>", vipAmount), claim(GameFlag::FreeVIPPrisoner),
                NO_THANKS, ""};
    case AdPlacement::RewardPoint:
        // The second button names the base reward here, where the case and the VIP show a refusal.
        return {"auto-income", GainText(_data.AdReward), CLAIM_WITH_AD, GainText(_data.BaseReward), ""};
    default:
        return {"", "", fmt::format("<sprite name=Ad>+{}<sprite name=Soft>", _data.AdReward), "", seconds};
    }
}

void RewardWindow::UpdateInfo() {
    const Wording wording = ChooseWording();
    // The caller's subtitle replaces one that the placement has, but does not fill an empty one:
    // under the default wording it is not shown.
    const bool replaceSubTitle = !wording.SubTitle.empty() && !_data.SubTitle.empty();
    _title->SetText(wording.Title);
    _subTitle->SetText(replaceSubTitle ? _data.SubTitle : wording.SubTitle);
    _adButton->SetText(wording.AdButton);
    _adButton->Image1()->SetColor(wording.AdButton == CLAIM ? _freeColor : _adColor);
    _getButton->SetText(wording.GetButton);
    _timeText->SetText(wording.Time);
    _timerObject->SetActive(!wording.Time.empty());
    _icon->SetSprite(_resources->GetSprite(_data.IconName));
    // The delay comes from the case's config whatever the placement is, so the second button is
    // late for all of them.
    GrowIn(_getButton->GetNode(), _balance->DefaultBalance().RewardCaseConfig.NoThanksTime);
}

// A refused claim returns without closing, so the window is closed here only by the press that ran
// its callback. The callback runs first, while the window is still open.
void RewardWindow::Choose(const Action& callback) {
    if (!TryClaim())
        return;
    callback();
    Close();
}

void RewardWindow::HideGetButton() {
    _getButton->SetActive(false);
}

void RewardWindow::ShowGetButton() {
    _getButton->SetActive(true);
}

void RewardWindow::HideAdButton() {
    _adButton->SetActive(false);
}

void RewardWindow::ShowAdButton() {
    _adButton->SetActive(true);
}

} // namespace sh
