#pragma once

#include "core/Interfaces.h"
#include "core/windows/BaseUIView.h"

namespace sh {

class GameBalanceConfigs;
class GameProgress;
class GameProgressFactory;
class Image;
class RewardAnimalSystem;

/// Shows that a reward animal is about, and for how much longer.
class RewardAnimalOffer : public BaseUIView, public IGameProgress {
public:
    void Describe(Fields& fields) override;
    void Init();
    void Show();
    void Hide();

private:
    Ref<RectTransform> _window;
    Ref<Image> _slider;
    Ref<GameProgress> _timeProgress;

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<RewardAnimalSystem> _animals{this};
};

} // namespace sh
