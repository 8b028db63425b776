/*
 * Runs one ad at a time through Show, Update and Close, which share _showing; it is empty while no
 * card is up. Show stops the game clock and remembers its scale, Update counts down and grants the
 * reward, and Close restores the scale and tells the listeners. Until Start has run, Manager gives
 * null and no ad is ready.
 */
#include "services/ads/HouseAd.h"

#include "core/tools/MathExtensionMethods.h"
#include "core/tools/PrettyPrint.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sh {

namespace {

const AdError NO_FILL{1, "No ad to load"};
const AdError NOT_READY{2, "No ad is ready"};

} // namespace

SH_COMPONENT(HouseAd);
SH_COMPONENT(HouseBanner);

void HouseAd::Describe(Fields& fields) {
    SH_FIELDS(fields, _card, _closeButton, _status, _bar, _rewardedSeconds, _interstitialSeconds);
    fields.Require({"card", "closeButton", "status", "bar"});
    fields.Check(_rewardedSeconds > 0 && _interstitialSeconds > 0, "ads that last some time");
}

void HouseAd::Construct() {
    _closeButton->OnClick.Add(this, &HouseAd::Close);
}

void HouseAd::Start() {
    _initialized = true;
    OnInitialized();
    Load();
}

Ref<IAdManager> HouseAd::Manager() {
    return _initialized ? this : nullptr;
}

void HouseAd::SetHasAds(bool hasAds) {
    _hasAds = hasAds;
    // Before Start only the flag is stored; Start then calls Load, which goes by it.
    if (_initialized)
        Load();
}

void HouseAd::Load() {
    if (_hasAds)
        return;
    OnLoadFailed(AdKind::Rewarded, NO_FILL);
    OnLoadFailed(AdKind::Interstitial, NO_FILL);
}

bool HouseAd::IsReady(AdKind) const {
    return _initialized && _hasAds && !_showing;
}

void HouseAd::Show(AdKind kind) {
    if (!IsReady(kind)) {
        OnShowFailed(kind, NOT_READY);
        return;
    }
    _showing = kind;
    // Duration picks the length by _showing, so that has to be set first.
    _secondsLeft = Duration();
    _gameTimeScale = std::exchange(_time->Scale, 0.0f);
    _card->Activate();
    Redraw();
    OnShown(kind);
}

void HouseAd::Update(float) {
    if (!_showing || _secondsLeft == 0)
        return;
    // Unscaled time, because Show has set the scale to 0. The clamp makes the end exactly 0, which
    // the comparisons with 0 rely on: 0.01 left and a step of 0.02 give 0. The check at the top
    // then keeps the reward from being granted twice.
    _secondsLeft = std::max(0.0f, _secondsLeft - _time->UnscaledDelta());
    Redraw();
    if (_secondsLeft == 0 && _showing == AdKind::Rewarded)
        OnRewardedCompleted();
}

void HouseAd::Redraw() {
    const bool isRewarded = _showing == AdKind::Rewarded;
    // Rounded up, so 2.1 seconds show as 3 and the countdown doesn't show 0 while it still runs.
    if (_secondsLeft > 0)
        _status->SetText(PrettyPrint::ToLocalized(isRewarded ? "AD_REWARD_IN" : "AD_CLOSE_IN") + ' ' +
                         std::to_string(CeilToInt(_secondsLeft)));
    else
        _status->SetText(PrettyPrint::ToLocalized(isRewarded ? "AD_REWARD_EARNED" : "AD_OVER"));
    // Fills as time passes: with 2 of 5 seconds left it is 1 - 2/5 = 0.6. Describe requires
    // durations above 0, which this division needs.
    _bar->SetFillAmount(1 - _secondsLeft / Duration());
    _closeButton->SetActive(isRewarded || _secondsLeft == 0);
}

void HouseAd::Close() {
    if (!_showing)
        return;
    _card->Deactivate();
    _time->Scale = _gameTimeScale;
    // _showing is emptied before the listeners run, so one of them can already show the next ad.
    OnClosed(*std::exchange(_showing, std::nullopt));
}

void HouseBanner::Describe(Fields& fields) {
    SH_FIELDS(fields, _service);
    fields.Require({"service"});
}

} // namespace sh
