/*
 * Shows one reward card and carries a tap on it through to the window. After Init, the window
 * calls Reset and SetData when it fills a slot. A tap enters at Select, goes straight on for a
 * free card or by way of a rewarded ad, and ends in a delayed callback that hands the card over.
 * Floating moves the card's body, while layout and scaling act on its root, so they can run
 * together.
 */
#include "ui/levelup/LevelUpRewardWindowItem.h"

#include "core/balance/BalanceConfig.h"
#include "core/config/GameResources.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/BaseButton.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "progression/ranks/RankSystem.h"
#include "ui/levelup/LevelUpRewardHelper.h"

namespace sh {

SH_COMPONENT(LevelUpRewardWindowItem);

namespace {

constexpr float SELECT_DELAY = 0.2f;
constexpr float FLOAT_HEIGHT = 25;
constexpr float FLOAT_TIME = 1;
constexpr float MOVE_TIME = 0.3f;

Color BadgeColor(LevelUpRewardColor scheme) {
    // Takes channels from 0 to 255 and scales them to fractions, so 65 becomes about 0.255.
    const auto rgb = [](float red, float green, float blue) { return Color{red / 255, green / 255, blue / 255}; };
    switch (scheme) {
    case LevelUpRewardColor::Green:
        return rgb(65, 219, 38);
    case LevelUpRewardColor::Blue:
        return rgb(24, 188, 204);
    default:
        return rgb(255, 184, 13);
    }
}

} // namespace

void LevelUpRewardWindowItem::Describe(Fields& fields) {
    SH_FIELDS(fields, _title, _subTitle, _icon, _button, _bodyObject, _levelObject, _levelText, _adObject, _selectVfx,
              _colorScheme);
}

void LevelUpRewardWindowItem::Init(SelectCallback selectCallback, LevelUpRewardHelper& helper) {
    _onSelect = std::move(selectCallback);
    _helper = &helper;
    _button->SetCallback({this, &LevelUpRewardWindowItem::Select});
}

// Undoes what an earlier pick left behind: the ad price, the effect and the disabled button. Scale
// and data are left to the caller.
void LevelUpRewardWindowItem::Reset() {
    _isAdReward = false;
    _adObject->Deactivate();
    _selectVfx->Deactivate();
    _button->SetInteractable(true);
}

void LevelUpRewardWindowItem::SetData(const LevelUpRewardItemData& data) {
    _data = &data;
    UpdateItem();
}

void LevelUpRewardWindowItem::ShowAdObject() {
    _isAdReward = true;
    _adObject->Activate();
}

void LevelUpRewardWindowItem::UpdateItem() {
    _title->SetText(_data->Title);
    _icon->SetSprite(_resources->GetSprite(_data->IconToken));
    ShowColorScheme();

    const bool isMoney = _data->Type == GameParamType::Soft;
    _levelObject->SetActive(!isMoney);
    // Uses the same product as the window's ApplyReward: a value of 100 at rank 5 reads 500.
    if (isMoney)
        return _subTitle->SetText(fmt::format("{} 现金", _data->Value * _ranks->GetCurrentRank()));
    const LevelUpRewardHelper::Info info = _helper->GetInfo(_data->Type);
    _levelText->SetText(std::to_string(info.Level));
    _subTitle->SetText(info.Text);
}

void LevelUpRewardWindowItem::ShowColorScheme() {
    const int wanted = static_cast<int>(_data->Color);
    // A colour beyond the list falls back to the first object: with three objects, index 3 shows
    // object 0.
    const int shown = wanted < Count(_colorScheme) ? wanted : 0;
    for (int i = 0; i < Count(_colorScheme); ++i)
        _colorScheme[i]->SetActive(i == shown);
    _levelObject->SetColor(BadgeColor(_data->Color));
}

void LevelUpRewardWindowItem::Select() {
    // Disabled first, so a second tap cannot pick the card again during the ad or the delay.
    _button->SetInteractable(false);
    if (_isAdReward)
        return _ad.Show(AdPlacement::level_up_window, {this, &LevelUpRewardWindowItem::OnAdsFinished});
    // Only a free pick raises this, and an ad card returns above.
    OnPickedFree(*this);
    OnAdsFinished(true);
}

void LevelUpRewardWindowItem::OnAdsFinished(bool success) {
    // An ad that was not completed leaves the card on offer, still at the price of an ad.
    if (!success)
        return _button->SetInteractable(true);
    _selectVfx->Activate();
    // The delay lets the effect be seen before the window shrinks the card.
    InvokeSystem::StartInvoke({this, &LevelUpRewardWindowItem::InvokeSelect}, SELECT_DELAY);
}

void LevelUpRewardWindowItem::StartMove(float delay) {
    // Ends the earlier endless loop and puts the body back at 0, from where it floats up to 25 and
    // down again.
    StopMove();
    _moveTween = tween::AnchorMoveY(*_bodyObject, FLOAT_HEIGHT, FLOAT_TIME)
                     .SetEase(Ease::Linear)
                     .SetLoops(LOOP_FOREVER, LoopType::Yoyo)
                     .SetDelay(delay);
}

void LevelUpRewardWindowItem::StopMove() {
    _moveTween.Kill();
    _bodyObject->SetAnchoredPosition({0, 0});
}

void LevelUpRewardWindowItem::Reposition(float x, float y, bool force) {
    // A move still under way would pull the card off its new place.
    tween::Kill(GetRectTransform());
    if (force)
        GetRectTransform().SetAnchoredPosition({x, y});
    else
        tween::AnchorMove(GetRectTransform(), {x, y}, MOVE_TIME);
}

} // namespace sh
