/*
 * Makes prisoners in cells angry by means of two timers, which Init creates paused and the Play
 * methods start. The normal one adds a random restless prisoner while fewer than the allowed
 * number rage; the tutorial one picks a former VIP and then pauses itself. Each looks for its
 * candidates among the current prisoners at the moment its timer completes.
 */
#include "units/clients/AggressiveView.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/params/GameParam.h"
#include "core/params/GameParamFactory.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgress.h"
#include "core/timing/GameProgressFactory.h"
#include "core/tools/Random.h"
#include "engine/base/Lists.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/cells/BasePrisonCell.h"

namespace sh {

SH_COMPONENT(AggressiveView);

namespace {

bool IsAngry(const Ref<AIUnit>& unit) {
    return unit->EmojiState() == EmotionState::Angry;
}

/// Once in a life, and only in a cell.
bool MayTurnAngry(const Ref<AIUnit>& unit) {
    return unit->CurrentCell() && !IsAngry(unit) && !unit->IsWasAngry();
}

} // namespace

void AggressiveView::Init() {
    _aggressiveCount = _params->GetParam<GameSystem>(GameParamType::AggressiveCount);
    if (_aggressiveProgress)
        return;
    const BalanceConfig& balance = _balance->DefaultBalance();
    _aggressiveProgress =
        _progresses->CreateProgress(this, GameParamType::AggressiveProgress, balance.AggressiveProgress, true);
    _aggressiveProgress->Pause()->CompletedEvent.Add(this, &AggressiveView::OnNormalAggression);
    _tutorialAggressiveProgress = _progresses->CreateProgress(this, GameParamType::TutorialAggressiveProgress,
                                                              balance.TutorialAggressiveProgress, true);
    _tutorialAggressiveProgress->Pause()->CompletedEvent.Add(this, &AggressiveView::OnTutorialAggression);
}

void AggressiveView::OnDestroy() {
    // The timers call back into this object, so they must go with it.
    _progresses->RemoveProgresses(this);
}

void AggressiveView::PlayNormalAggressive() {
    Init();
    _aggressiveProgress->Play();
}

void AggressiveView::PlayTutorialAggressive() {
    Init();
    _tutorialAggressiveProgress->Play();
}

void AggressiveView::SetAggressiveInCell(AIUnit& unit) {
    unit.StartAggressiveBehaviour();
}

void AggressiveView::IncreaseAggressiveCount(int value) {
    if (_aggressiveCount)
        _aggressiveCount->Change(static_cast<float>(value));
}

void AggressiveView::OnNormalAggression() {
    const Units<AIUnit> prisoners = _unitFactory->GetAllPrisonersCellType1();
    // With a limit of 2, one angry prisoner leaves room for another, and two end the attempt. Each
    // completion adds at most one.
    if (static_cast<float>(CountIf(prisoners, IsAngry)) >= _aggressiveCount->Value)
        return;
    const auto isRestless = [](const Ref<AIUnit>& unit) { return MayTurnAngry(unit) && unit->IsTimerLowValue(); };
    // With no restless prisoner the pick is null, and this round passes without anger.
    if (const Ref<AIUnit> unit = Random::RandomValue(Filter(prisoners, isRestless)))
        unit->StartAggressiveBehaviour();
}

// Does not look at the limit of angry prisoners. Finding no former VIP, it leaves the timer
// unpaused; success pauses it until PlayTutorialAggressive is called again.
void AggressiveView::OnTutorialAggression() {
    const auto isFormerVip = [](const Ref<AIUnit>& unit) { return MayTurnAngry(unit) && unit->IsWasVip(); };
    const Ref<AIUnit> unit = Random::RandomValue(Filter(_unitFactory->GetAllPrisonersCellType1(), isFormerVip));
    if (!unit)
        return;
    unit->StartAggressiveBehaviour();
    _tutorialAggressiveProgress->Pause();
    // The tutorial is told of the first success only; later ones still anger a prisoner but send
    // no event.
    if (++_countForTutorial == 1)
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::ContinueTutorial);
}

} // namespace sh
