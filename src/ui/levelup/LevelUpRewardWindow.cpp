/*
 * Runs the choice of a reward after a rank-up, from showing the cards to sending the rank badge to
 * the HUD. Open asks the helper for cards, lays them out and raises a flag that marks the choice
 * as pending. A picked card comes back through OnItemSelect, which clears the flag, applies the
 * reward and shrinks the card away, after which the others move together. When none is left, or
 * the close button is pressed, Close flies the badge to the HUD and only then closes the window.
 * The rank celebration runs beside this as a sequence of its own.
 */
#include "ui/levelup/LevelUpRewardWindow.h"

#include "core/balance/BalanceConfig.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/windows/BaseButton.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Lists.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "progression/ranks/RankSystem.h"
#include "services/boosts/Boost.h"
#include "services/boosts/BoostSystem.h"
#include "services/boosts/OffersFactory.h"
#include "ui/hud/GameWindow.h"
#include "ui/hud/MainWindowOffer.h"
#include "ui/levelup/LevelUpRewardWindowItem.h"

namespace sh {

SH_COMPONENT(LevelUpRewardWindow);

namespace {

constexpr float DEAL_DELAY = 0.3f;
constexpr float DEAL_STEP = 0.1f;
constexpr float FLOAT_DELAY = 0.8f;
constexpr float FLOAT_STEP = 0.2f;
constexpr float POP_TIME = 0.2f;
constexpr float VANISH_TIME = 0.3f;
constexpr float CLOSE_BUTTON_DELAY = 2;
constexpr float BADGE_FLIGHT_TIME = 0.3f;
const Vec3 HUD_BADGE_SCALE{0.27f, 0.27f, 1};

float CardSpacing(int cardCount) {
    return cardCount == 2 ? 400 : 350;
}

// A type that is no boost gives nullopt, which ApplyReward takes as a plain upgrade.
std::optional<AdPlacement> BoostOf(GameParamType type) {
    switch (type) {
    case GameParamType::BoostIncome:
        return AdPlacement::BoostIncome;
    case GameParamType::BoostSpeedUp:
        return AdPlacement::BoostSpeedUp;
    case GameParamType::BoostPrisoners:
        return AdPlacement::BoostPrisoner;
    case GameParamType::BoostWardenPoliceman:
        return AdPlacement::BoostWardenPoliceman;
    default:
        return std::nullopt;
    }
}

void ShrinkToNothing(Node& node) {
    // A scale tween still running from before would otherwise make the node grow again.
    tween::Kill(node);
    node.SetLocalScale(0);
}

Tween Pop(Node& node, float duration) {
    return tween::Scale(node, 1, duration).SetEase(Ease::OutBack);
}

} // namespace

void LevelUpRewardWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    SH_FIELDS(fields, _items, _title, _levelUpText, _closedButton, _fakeRankBadge, _fakeRankText, _rankParticle,
              _rankLevel, _testRankIncreased);
}

void LevelUpRewardWindow::Init() {
    _closedButton->SetCallback({this, &LevelUpRewardWindow::Close});
    // Made before the loop, since each card is given a reference to it.
    _helper = GetContainer().Make<LevelUpRewardHelper>();
    for (const auto& item : _items) {
        item->Init({this, &LevelUpRewardWindow::OnItemSelect}, *_helper);
        // Raised before the picked card is handed over, so the others already cost an ad while it
        // plays its effect.
        item->OnPickedFree.Add(this, &LevelUpRewardWindow::ChargeForOthers);
    }
    _ranks->OnRankIncreased.Add(this, &LevelUpRewardWindow::OnRankIncreased);
    BaseWindow::Init();
}

void LevelUpRewardWindow::Open(const Arguments& list) {
    const auto cards = _helper->ChooseCards(_ranks->GetCurrentRank(), Count(_items));
    _title->SetText("choose reward");
    if (CheckExistConcreteLevelReward())
        PlaceFixedCards(cards);
    else
        UpdateItems(cards);
    // There is no closing before a card has been picked; OnItemSelect brings the button back.
    ShrinkToNothing(_closedButton->GetNode());
    BaseWindow::Open(list);

    // A flag that is already up was saved by a run that ended before the choice.
    if (_flags->Has(GameFlag::LevelUpRewardWindowOpen))
        OnRankIncreased(_ranks->GetCurrentRank());
    // Set after the check above, or every opening would look like a resumed one.
    _flags->Set(GameFlag::LevelUpRewardWindowOpen, !cards.empty());
    // Even with nothing to offer it opens first, since the rank locks wait for it to close.
    if (cards.empty())
        Close();
}

void LevelUpRewardWindow::Close() {
    // The button and an emptied row can both ask to close, and a second request must not start the
    // flight again.
    if (_closing.IsActive())
        return;
    for (const auto& item : _items)
        item->StopMove();
    _rankParticle->Deactivate();
    _closing = Sequence(*this)
                   .Append(tween::Move(*_fakeRankBadge, _rankLevel->Position(), BADGE_FLIGHT_TIME))
                   .Join(tween::Scale(*_fakeRankBadge, HUD_BADGE_SCALE, BADGE_FLIGHT_TIME))
                   .OnComplete({this, [this] {
                                    // The copy has reached the HUD's own badge by now, so it can
                                    // go without leaving a gap.
                                    _fakeRankBadge->Deactivate();
                                    BaseClose();
                                }});
}

bool LevelUpRewardWindow::CheckExistConcreteLevelReward() const {
    return _helper->HasFixedCards(_ranks->GetCurrentRank());
}

void LevelUpRewardWindow::PlaceFixedCards(const LevelUpRewardHelper::Cards& cards) {
    for (int slot = 0; slot < Count(_items); ++slot) {
        LevelUpRewardWindowItem& item = *_items[slot];
        item.SetActive(slot < Count(cards));
        if (slot >= Count(cards))
            continue;
        // A slot taken at an earlier opening would stay shrunk and disabled, and every slot would still ask for an ad.
        item.Reset();
        item.GetNode().SetLocalScale(1);
        item.SetData(*cards[slot]);
    }
    ItemsReposition(true);
}

void LevelUpRewardWindow::UpdateItems(const LevelUpRewardHelper::Cards& cards) {
    for (int slot = 0; slot < Count(_items); ++slot) {
        _items[slot]->Reset();
        // Switching a spare slot off also takes it out of the row that ItemsReposition lays out.
        _items[slot]->SetActive(slot < Count(cards));
        ShrinkToNothing(_items[slot]->GetNode());
        if (slot < Count(cards))
            DealCard(slot, *cards[slot]);
    }
    ItemsReposition(true);
}

void LevelUpRewardWindow::DealCard(int slot, const LevelUpRewardItemData& card) {
    LevelUpRewardWindowItem& item = *_items[slot];
    item.SetData(card);
    // Slot 2 starts to pop at 0.5 s, is done at 0.7 s and floats from 1.2 s, so each card has its
    // full size before it moves.
    Pop(item.GetNode(), POP_TIME).SetDelay(DEAL_DELAY + DEAL_STEP * slot);
    item.StartMove(FLOAT_DELAY + FLOAT_STEP * slot);
}

void LevelUpRewardWindow::ItemsReposition(bool force) {
    const auto shown = Filter(_items, [](const Component* item) { return item->GetNode().ActiveSelf(); });
    const int count = Count(shown);
    // Centres the row on 0: three cards stand at -350, 0 and 350, two at -200 and 200, and a
    // single one at 0.
    for (int i = 0; i < count; ++i)
        shown[i]->Reposition((i - (count - 1) / 2.0f) * CardSpacing(count), 0, force);
    // A forced call comes from the layout during Open, which deals with an empty hand itself.
    // Otherwise an empty row means that the last card has been taken.
    if (shown.empty() && !force)
        Close();
}

void LevelUpRewardWindow::ChargeForOthers(LevelUpRewardWindowItem& item) {
    for (const auto& other : _items)
        if (other != &item)
            other->ShowAdObject();
}

void LevelUpRewardWindow::OnItemSelect(LevelUpRewardWindowItem& item) {
    // The first card taken settles the choice, so a later opening does not replay the celebration
    // on its account.
    _flags->RemoveFlag(GameFlag::LevelUpRewardWindowOpen);
    tween::Scale(_closedButton->GetNode(), 1, POP_TIME).SetDelay(CLOSE_BUTTON_DELAY);
    tween::Scale(item.GetNode(), 0, VANISH_TIME).SetEase(Ease::InBack).OnComplete({this, [this, &item] {
                                                                                       OnItemGone(item);
                                                                                   }});
    // Applied at once and not when the card has vanished, so closing early does not lose the
    // reward.
    ApplyReward(item.Data());
}

void LevelUpRewardWindow::OnItemGone(LevelUpRewardWindowItem& item) {
    // Has to come before ItemsReposition, which counts the active cards.
    item.SetActive(false);
    _title->SetText("one more?");
    ItemsReposition(false);
}

void LevelUpRewardWindow::ApplyReward(const LevelUpRewardItemData& card) {
    // Money grows with the rank: a value of 100 pays 500 at rank 5. The product is taken in double
    // and clamped, so a large one cannot overflow the int.
    if (card.Type == GameParamType::Soft)
        _game->AddCurrency(GameParamType::Soft, ClampToInt(static_cast<double>(card.Value) * _ranks->GetCurrentRank()),
                           SoftReceivedPlace::none);
    else if (const auto placement = BoostOf(card.Type))
        RunBoost(*placement);
    else
        _helper->UpgradeParam(card.Type);
}

void LevelUpRewardWindow::RunBoost(AdPlacement placement) {
    const Ref<Boost> boost = _boosts->GetAdBoost(placement);
    if (!boost)
        return;
    // A boost that is already running is played directly, without going through its offer.
    if (boost->IsActive())
        return boost->Play();
    boost->SetReady();
    // The offer starts the boost as if its ad had been watched; with no offer for the placement,
    // the boost is just left ready.
    if (const Ref<MainWindowOffer> offer = _offers->TryGetOfferByPlacement(placement))
        offer->SimulateClick();
}

void LevelUpRewardWindow::OnRankIncreased(int value) {
    Node& caption = _levelUpText->GetNode();
    // Open can call this on top of the rank event, and two sequences would fight over the same
    // nodes.
    _rankAnimation.Kill();
    _fakeRankText->SetText(std::to_string(value));
    // An earlier Close left the badge at the HUD, so it is brought back to its anchor.
    RectTransform::Of(*_fakeRankBadge).SetAnchoredPosition({0, 0});
    for (Node* node : {_fakeRankBadge.Get(), _rankParticle.Get(), &caption}) {
        node->SetLocalScale(0);
        node->Activate();
    }
    // The joined steps run alongside the badge's pop. The caption then holds for a second and
    // fades, and the HUD gets the new rank only at the very end.
    _rankAnimation = Sequence(*this)
                         .Append(Pop(*_fakeRankBadge, 1.5f))
                         .Join(Pop(*_rankParticle, 1))
                         .Join(Pop(caption, 1).SetDelay(0.3f))
                         .Join(tween::Fade(*_levelUpText, 1, 1))
                         .Append(tween::Fade(*_levelUpText, 0, 1).SetDelay(1))
                         .OnComplete({this, [this, value] { ShowRankOnHud(value); }});
}

void LevelUpRewardWindow::ShowRankOnHud(int value) {
    if (const Ref<GameWindow> hud = _windowSystem->GetWindow<GameWindow>())
        hud->UpgradeRankText(value);
}

} // namespace sh
