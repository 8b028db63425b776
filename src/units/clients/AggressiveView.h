#pragma once

#include "core/BaseView.h"
#include "core/Interfaces.h"

namespace sh {

class AIUnit;
class AppEventProvider;
class GameBalanceConfigs;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class UnitFactory;

/// Turns a level's prisoners angry now and then, and counts the served ones for their smiles. The tutorial starts it.
class AggressiveView : public BaseView, public IGameProgress, public IGameParam {
public:
    /// May be called more than once.
    void Init() override;

    void PlayNormalAggressive();
    void PlayTutorialAggressive();
    void SetAggressiveInCell(AIUnit& unit);
    /// Raises how many may be angry at once. Does nothing before Init, so that a restored purchase is not counted
    /// again.
    void IncreaseAggressiveCount(int value);

    int HappyCount() const { return _happyCount; }
    void IncreaseHappyCount() { ++_happyCount; }
    void ResetHappyCount() { _happyCount = 0; }

protected:
    void OnDestroy() override;

private:
    void OnNormalAggression();
    void OnTutorialAggression();

    Inject<GameBalanceConfigs> _balance{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<GameParamFactory> _params{this};
    Inject<UnitFactory> _unitFactory{this};
    Inject<AppEventProvider> _eventProvider{this};

    Ref<GameProgress> _aggressiveProgress;
    Ref<GameProgress> _tutorialAggressiveProgress;
    Ref<GameParam> _aggressiveCount;
    int _happyCount = 0;
    int _countForTutorial = 0;
};

} // namespace sh
