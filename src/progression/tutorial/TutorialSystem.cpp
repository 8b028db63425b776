#include "progression/tutorial/TutorialSystem.h"

#include "core/SceneData.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/camera/CameraLook.h"
#include "core/camera/GameCamera.h"
#include "core/config/ProjectSettings.h"
#include "core/guidance/PlayerArrow.h"
#include "core/guidance/TargetArrow.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/params/GameParam.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgressFactory.h"
#include "core/timing/InvokeSystem.h"
#include "core/windows/BaseButton.h"
#include "core/windows/BaseWindow.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Log.h"
#include "progression/tutorial/TutorialArrow.h"
#include "progression/tutorial/TutorialGuide.h"
#include "progression/tutorial/TutorialResume.h"
#include "progression/tutorial/TutorialStage.h"
#include "progression/tutorial/UpgradeLesson.h"
#include "progression/tutorial/scripts/CourtScript.h"
#include "progression/tutorial/scripts/DogScript.h"
#include "progression/tutorial/scripts/FirstPrisonersScript.h"
#include "progression/tutorial/scripts/GarageScript.h"
#include "progression/tutorial/scripts/PrisonScript.h"
#include "services/boosts/Boost.h"
#include "services/boosts/BoostSystem.h"
#include "units/UnitFactory.h"
#include "units/buses/BusSystem.h"
#include "units/buses/PrisonerBus.h"
#include "units/clients/AIUnit.h"
#include "world/areas/NewAreaPoint.h"

namespace sh {

namespace {

constexpr float WATCH_PERIOD = 0.1f;
constexpr float FINGER_AFTER_BOOST = 5;
constexpr float EXPANSION_ARROW_TIME = 2;

TutorialStepAction FinishingAction(int partId) {
    if (partId == TutorialSystem::COURT_PART)
        return TutorialStepAction::FinishRoom3;
    return partId == TutorialSystem::DOG_PART ? TutorialStepAction::FinishDogRoom : TutorialStepAction::Finish;
}

} // namespace

TutorialSystem::TutorialSystem() = default;
TutorialSystem::~TutorialSystem() = default;

template <class Script>
void TutorialSystem::AddScript() {
    _scripts.emplace_back(GetContainer().Make<Script>())->Register(_actions);
}

void TutorialSystem::Init() {
    _guide = GetContainer().Make<TutorialGuide>();
    _stage = GetContainer().Make<TutorialStage>();
    _lesson = GetContainer().Make<UpgradeLesson>();
    AddScript<FirstPrisonersScript>();
    AddScript<PrisonScript>();
    AddScript<GarageScript>();
    AddScript<CourtScript>();
    AddScript<DogScript>();

    _levelSystem->OnLoadedLevel.Add(this, &TutorialSystem::OnLevelLoaded);
    _levelSystem->OnPlayLevel.Add(this, &TutorialSystem::OnPlayLevel);
    _levelSystem->OnDestroyLevel.Add(this, &TutorialSystem::FinishTutorial);
    BaseButton::AnyButtonClickedEvent.Add(this, &TutorialSystem::OnButtonPressed);
    _windows->WindowOpenedEvent.Add(
        this, [this](BaseWindow& window) { OnWindowEvent(TutorialNextStepCondition::UIOpened, window); });
    _windows->WindowClosedEvent.Add(
        this, [this](BaseWindow& window) { OnWindowEvent(TutorialNextStepCondition::UIClosed, window); });

    _progresses->CreateProgress(this, GameParamType::Timer, WATCH_PERIOD, true)
        ->CompletedEvent.Add(this, &TutorialSystem::Watch);
    _checkTutorialTimer =
        _progresses->CreateProgress(this, GameParamType::TutorialTimer, _balance->DefaultBalance().CaseTimer, false);
    _checkTutorialTimer->Pause()->CompletedEvent.Add(this, &TutorialSystem::StartFirstTimer);
}

void TutorialSystem::OnLevelLoaded() {
    if (!std::exchange(_hasPlayedLevel, true))
        _levelSystem->PlayLevel();
    else if (!_gameFlags->Has(GameFlag::TutorialFinished))
        OnPlayLevel(); // the player flew off in the middle of a part
}

void TutorialSystem::OnPlayLevel() {
    if (_settings->SkipTutorial || _gameFlags->Has(GameFlag::TutorialFinished))
        Skip();
    else
        Resume();
}

void TutorialSystem::Resume() {
    if (_gameFlags->Has(GameFlag::TutorialSaveStep7))
        _stage->StartAggression();
    const ResumePoint point = FindResumePoint(*_gameFlags);
    _stage->PrepareResume(point.Flag);
    LoadTutorialSaves(point.Part, point.Step);
}

void TutorialSystem::Skip() {
    // A saved purchase starts its part as the level loads.
    if (_isPlaying) {
        CompletePart(_currentPartId);
        FinishTutorial();
    }
    SetSkippedTutorialFlags(*_gameFlags);
    _stage->EnableExpandRoom(TutorialTarget::ExpandRoom1, true);
    _stage->StartAggression();
}

/// Does what the part's last step does.
void TutorialSystem::CompletePart(int partId) {
    _currentAction = FinishingAction(partId);
    _actions.at(_currentAction)({});
}

void TutorialSystem::LoadTutorialSaves(int partId, int step) {
    Log::Debug("TUTORIAL: partId{0}, step{1}", partId, step);
    StartTutorial(_levelSystem->CurrentLevel()->Id(), partId, step);
}

void TutorialSystem::StartTutorial(int tutorialId, int tutorialPartId, int stepId) {
    FinishTutorial();
    _isPlaying = true;
    _gameFlags->RemoveFlag(GameFlag::TutorialFinished);
    _currentTutorialId = tutorialId;
    _currentPartId = tutorialPartId;

    const auto isSelected = [&](const TutorialConfig& row) {
        return row.Region == tutorialId && row.PartId == tutorialPartId && row.StepId >= stepId;
    };
    const std::vector<TutorialConfig>& rows = _balance->DefaultBalance().Tutorial;
    for (const TutorialConfig& row : rows)
        if (isSelected(row) && _actions.contains(row.StepAction))
            _steps.push_back(&row);

    if (_steps.empty())
        CompletePart(tutorialPartId);
    else
        _currentStepAnalyticIndex = FindIf(rows, isSelected)->StepId;
    RunSteps(0);
}

void TutorialSystem::RunSteps(int fromIndex) {
    for (int index = fromIndex; index < Count(_steps); ++index) {
        if (index > fromIndex)
            ReportStep();
        if (StartStep(index))
            return;
    }
    OnPartEnded();
}

/// True when the step has something to wait for.
bool TutorialSystem::StartStep(int index) {
    ClearStep();
    const TutorialConfig& row = *_steps[index];
    _currentStepIndex = index;
    _currentAction = row.StepAction == TutorialStepAction::None ? TutorialStepAction::StartTutorial : row.StepAction;

    _stepEnd = _actions.at(row.StepAction)(row);
    if (_stepEnd.Condition == TutorialNextStepCondition::GoToNextStep || (_stepEnd.IsReached && _stepEnd.IsReached()))
        return false;
    _guide->ShowTip(row.StepActionParam2);
    _guide->Update();
    return true;
}

void TutorialSystem::ReportStep() {
    _eventProvider->TriggerEvent(GameEvents::TutorialStepComplete,
                                 {_currentTutorialId, _levelSystem->CurrentRoomId(), _currentPartId,
                                  _currentStepAnalyticIndex++, _currentAction});
}

void TutorialSystem::ClearStep() {
    _stepEnd = {};
    _guide->Clear();
    _lesson->Release();
}

void TutorialSystem::OnPartEnded() {
    const int endedPart = _currentPartId;
    FinishTutorial();
    if (_settings->SkipTutorial || !_gameFlags->Has(GameFlag::TutorialFinished) || !HasUnfinishedPart(*_gameFlags))
        return;
    if (FindResumePoint(*_gameFlags).Part != endedPart)
        Resume();
}

void TutorialSystem::FinishTutorial() {
    if (!std::exchange(_isPlaying, false))
        return;
    ClearStep();
    _steps.clear();
    _currentTutorialId = -1;
    _currentStepIndex = -1;
}

void TutorialSystem::OnStepFinished() {
    if (!_isPlaying)
        return;
    ReportStep();
    RunSteps(_currentStepIndex + 1);
}

void TutorialSystem::Watch() {
    if (!_isPlaying)
        return;
    if (_stepEnd.IsReached && _stepEnd.IsReached())
        OnStepFinished();
    else
        _guide->Update();
}

void TutorialSystem::OnAction(GameEvents eventType, const Arguments&) {
    if (_stepEnd.Condition == TutorialNextStepCondition::Action && _stepEnd.Event == eventType)
        OnStepFinished();
}

void TutorialSystem::OnButtonPressed() {
    if (_stepEnd.Condition == TutorialNextStepCondition::PressedButton)
        OnStepFinished();
}

void TutorialSystem::OnWindowEvent(TutorialNextStepCondition condition, const BaseWindow& window) {
    if (_stepEnd.Condition == condition && _stepEnd.Window && *_stepEnd.Window == typeid(window))
        OnStepFinished();
}

void TutorialSystem::ShowBusDelay() {
    InvokeSystem::CancelInvoke({this, &TutorialSystem::ShowBusDelay});
    if (const auto& buses = _busSystem->GetBuses(); !buses.empty())
        _gameCamera->Follow(&buses.front()->GetNode(), true);
}

void TutorialSystem::DelayedCallShopArrows() {
    const auto isOrange = [](const Ref<AIUnit>& unit) { return unit->Skin() == UnitSkinType::Prisoner1; };
    if (const Ref<AIUnit> prisoner = FirstOf(_units->GetAllUnit(), isOrange)) {
        _targetArrow->Show(prisoner->GetNode(), prisoner->TutorialOffset());
        _playerArrow->Show(prisoner->GetNode(), Vec3(0));
    }
}

void TutorialSystem::InvokeBoostByPlacement(AdPlacement placement) {
    if (const Ref<Boost> boost = _boostSystem->GetAdBoost(placement)) {
        boost->FinishedEvent.Add(this, &TutorialSystem::BoostOnFinishedEvent);
        boost->SetReady();
    }
}

void TutorialSystem::BoostOnFinishedEvent(Boost& boost) {
    boost.FinishedEvent.Remove(this, &TutorialSystem::BoostOnFinishedEvent);
    InvokeSystem::StartInvoke({this, [this] { _sceneData->Arrow()->Hide(); }}, FINGER_AFTER_BOOST);
}

void TutorialSystem::ShowBuyNewAreaDelay(NewAreaPoint& area) {
    if (const Ref<CameraLook> look = area.GetNode().GetComponentInChildren<CameraLook>())
        look->Launch();
}

void TutorialSystem::ShowExpandRoom() {
    const Ref<CustomTutorialTarget> marker = _stage->Marker(TutorialTarget::ExpandRoom1);
    if (!marker)
        return;
    if (const Ref<CameraLook> look = marker->GetNode().GetComponentInChildren<CameraLook>())
        look->Launch();
    _targetArrow->Show(marker->GetNode(), marker->Offset());
    InvokeSystem::StartInvoke({this, &TutorialSystem::HideArrow}, EXPANSION_ARROW_TIME);
}

void TutorialSystem::HideArrow() {
    _targetArrow->Hide(false);
}

void TutorialSystem::PlayFirstTimer() {
    if (!_checkTutorialTimer->IsActive())
        _checkTutorialTimer->Play();
}

void TutorialSystem::StartFirstTimer() {
    _gameSystem->Soft()->UpdatedEvent.Add(this, &TutorialSystem::CheckEnoughSoft);
    CheckEnoughSoft();
}

void TutorialSystem::CheckEnoughSoft() {
    if (_gameSystem->Soft()->Value < std::trunc(_balance->DefaultBalance().MoneyCountBeforBuyCop))
        return;
    _gameSystem->Soft()->UpdatedEvent.Remove(this, &TutorialSystem::CheckEnoughSoft);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::TutorialTimerEnd);
}

} // namespace sh
