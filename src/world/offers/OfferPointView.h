/*
 * Declares a point for one reward type in one room, with a body that offer events show and hide.
 * Type and room are set through the fields, and they decide which events the pad follows, which
 * flag opens it and what the window receives. The public handlers can also be called directly by
 * code that drives offers.
 */
#pragma once

#include <optional>

#include "core/enums/GameFlag.h"
#include "core/enums/PartTarget.h"
#include "core/enums/RewardType.h"
#include "engine/anim/Tween.h"
#include "world/points/BasePointView.h"

namespace sh {

class InteractiveView;
class OfferSystem;
class RewardOfferUISystem;

/// A pad that opens the window of one reward offer.
class OfferPointView : public BasePointView {
public:
    void Describe(Fields& fields) override;
    void SetConfig(const BasePointConfig& config) override;

    RewardType GetRewardType() const { return _rewardType; }
    PartTarget RoomType() const { return _roomType; }
    // These ignore the offers of other types.
    void ShowBody(RewardType type);
    void HideBody(RewardType type);
    // The repeatable offer events carry no room, so every pad of that type reacts.
    void OnStartRepeatableOffer(RewardType type) { HideBody(type); }
    void OnEndOffer(RewardType type) { ShowBody(type); }
    // Unlike OnStartRepeatableOffer, this hides the body only when the room matches as well.
    void OnStartOffer(RewardType type, PartTarget room) { OnStartUiOffer(type, room); }
    /// For good: the offer has become permanent.
    void Disable();
    // Drops the offer events only; a pad waiting for its flag goes on waiting.
    void UnSubscribe();

private:
    void Subscribe();
    void StartBobbing();
    std::optional<GameFlag> GatingFlag() const;
    bool IsOpenedBy(GameFlag flag) const;
    void SetEnableAfterLoad();
    void FlagChange(GameFlag flag, bool value);
    void OnInteractiveTriggerEnter(Collider& other);
    void OnInteractiveTriggerExit(Collider& other);
    void OnOpenWindow();
    void OnStartUiOffer(RewardType type, PartTarget room);
    void OnEndUiOffer(RewardType type, PartTarget room);

    RewardType _rewardType = RewardType::Default;
    PartTarget _roomType = PartTarget::None;
    bool _isExpand = false;
    Ref<InteractiveView> _interactiveView;
    Ref<Node> _body;
    Ref<Node> _model;
    Inject<OfferSystem> _offerSystem{this};
    Inject<RewardOfferUISystem> _offerUiSystem{this};
    // Kept so that Disable can stop the endless bobbing.
    Tween _moveTween;
};

} // namespace sh
