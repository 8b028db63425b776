#pragma once

#include "core/enums/PartTarget.h"
#include "core/enums/RewardType.h"
#include "core/windows/BaseWindow.h"

namespace sh {

class AdBaseButton;
class AppEventProvider;
class GameFlags;
class GameResources;
class Image;
class OfferSystem;
class PlayerInputSystem;
class RewardOfferUISystem;
class Text;

/// Sells one reward offer for an ad. Closing it leaves a timer on the HUD, by which the player can come back.
class RewardOfferWindow : public BaseWindow {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    /// The offer's `const RewardOfferConfig*` or its RewardType; optionally whether it is the second stage, and then
    /// its PartTarget, which is otherwise the one of its row.
    void Open(const Arguments& list) override;
    void Close() override;

    /// Grants the offer.
    void OnPress();

private:
    void TryParseObjects(const Arguments& list);

    Ref<AdBaseButton> _adButton;
    Ref<Image> _icon;
    Ref<Text> _description;

    RewardType _type = RewardType::Default;
    bool _isExpand = false;
    PartTarget _roomType{};

    Inject<OfferSystem> _offers{this};
    Inject<RewardOfferUISystem> _hudOffers{this};
    Inject<GameFlags> _flags{this};
    Inject<PlayerInputSystem> _input{this};
    Inject<GameResources> _resources{this};
    Inject<AppEventProvider> _events{this};
};

} // namespace sh
