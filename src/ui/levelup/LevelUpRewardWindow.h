#pragma once

#include <memory>
#include <vector>

#include "core/enums/AdPlacement.h"
#include "core/windows/BaseWindow.h"
#include "engine/anim/Tween.h"
#include "ui/levelup/LevelUpRewardHelper.h"

namespace sh {

class BaseButton;
class BoostSystem;
class GameFlags;
class GameSystem;
class LevelUpRewardWindowItem;
class OffersFactory;
class RankSystem;
class Text;

/// Celebrates a new rank with up to three cards: the first is free, and each further one costs an ad.
class LevelUpRewardWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Open(const Arguments& list) override;
    void Close() override;

    void TestRankIncreased() { OnRankIncreased(_testRankIncreased); }

private:
    bool CheckExistConcreteLevelReward() const;
    /// A rank's fixed cards are placed at once, without being dealt.
    void PlaceFixedCards(const LevelUpRewardHelper::Cards& cards);
    void UpdateItems(const LevelUpRewardHelper::Cards& cards);
    void DealCard(int slot, const LevelUpRewardItemData& card);
    void ItemsReposition(bool force);
    void ChargeForOthers(LevelUpRewardWindowItem& item);
    void OnItemSelect(LevelUpRewardWindowItem& item);
    void OnItemGone(LevelUpRewardWindowItem& item);
    void ApplyReward(const LevelUpRewardItemData& card);
    void RunBoost(AdPlacement placement);
    void OnRankIncreased(int value);
    void ShowRankOnHud(int value);

    std::vector<Ref<LevelUpRewardWindowItem>> _items;
    Ref<Text> _title, _levelUpText, _fakeRankText;
    Ref<BaseButton> _closedButton;
    Ref<Node> _fakeRankBadge, _rankParticle;
    /// The HUD's badge, which the copy flies to.
    Ref<Node> _rankLevel;
    int _testRankIncreased = 0;

    std::unique_ptr<LevelUpRewardHelper> _helper;
    Tween _rankAnimation, _closing;

    Inject<GameFlags> _flags{this};
    Inject<GameSystem> _game{this};
    Inject<RankSystem> _ranks{this};
    Inject<BoostSystem> _boosts{this};
    Inject<OffersFactory> _offers{this};
};

} // namespace sh
