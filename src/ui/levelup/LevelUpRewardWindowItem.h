#pragma once

#include <vector>

#include "core/windows/BaseUIView.h"
#include "core/windows/RewardedAd.h"
#include "engine/anim/Tween.h"

namespace sh {

class BaseButton;
class GameResources;
class Image;
class LevelUpRewardHelper;
class RankSystem;
class Text;
struct LevelUpRewardItemData;

/// One card of the level-up window.
class LevelUpRewardWindowItem : public BaseUIView {
public:
    using SelectCallback = Callback<LevelUpRewardWindowItem&>;

    /// The card was tapped while it was free. It is handed over a moment later.
    Event<LevelUpRewardWindowItem&> OnPickedFree;

    void Describe(Fields& fields) override;
    void Init(SelectCallback selectCallback, LevelUpRewardHelper& helper);
    void Reset();

    const LevelUpRewardItemData& Data() const { return *_data; }
    void SetData(const LevelUpRewardItemData& data);
    /// From now on the card costs an ad.
    void ShowAdObject();

    void StartMove(float delay);
    void StopMove();
    void Reposition(float x, float y, bool force);

private:
    void UpdateItem();
    void ShowColorScheme();
    void Select();
    void OnAdsFinished(bool success);
    void InvokeSelect() { _onSelect(*this); }

    Ref<Text> _title, _subTitle, _levelText;
    Ref<Image> _icon, _levelObject;
    Ref<BaseButton> _button;
    Ref<RectTransform> _bodyObject;
    Ref<Node> _adObject, _selectVfx;
    /// One object for each LevelUpRewardColor.
    std::vector<Ref<Node>> _colorScheme;

    const LevelUpRewardItemData* _data = nullptr;
    bool _isAdReward = false;
    Tween _moveTween;
    SelectCallback _onSelect;
    Ref<LevelUpRewardHelper> _helper;
    RewardedAd _ad{this};

    Inject<GameResources> _resources{this};
    Inject<RankSystem> _ranks{this};
};

} // namespace sh
