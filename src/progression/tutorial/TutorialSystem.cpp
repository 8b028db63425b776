#include "progression/tutorial/TutorialSystem.h"

#include <cmath>

#include "core/SceneData.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/balance/TutorialConfig.h"
#include "core/config/ProjectSettings.h"
#include "core/guidance/PlayerArrow.h"
#include "core/guidance/TargetArrow.h"
#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "core/params/GameParam.h"
#include "core/params/GameParamFactory.h"
#include "core/state/AppEventProvider.h"
#include "core/state/GameFlags.h"
#include "core/state/GameSystem.h"
#include "core/timing/GameProgress.h"
#include "core/timing/GameProgressFactory.h"
#include "core/windows/BaseButton.h"
#include "core/windows/BaseWindow.h"
#include "core/windows/WindowsSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "progression/tutorial/TutorialArrow.h"
#include "progression/tutorial/TutorialResume.h"
#include "progression/tutorial/scripts/CourtScript.h"
#include "progression/tutorial/scripts/DogScript.h"
#include "progression/tutorial/scripts/FirstPrisonersScript.h"
#include "progression/tutorial/scripts/GarageScript.h"
#include "progression/tutorial/scripts/PrisonScript.h"
#include "ui/flow/TutorialWindow.h"
#include "ui/upgrades/UpgradePointWindow.h"
#include "ui/upgrades/UpgradePoliceWindow.h"
#include "units/clients/AggressiveView.h"

namespace sh {

namespace {

/// How often a step whose event never comes asks whether its goal is reached.
constexpr float GOAL_CHECK_PERIOD = 0.1f;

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
    AddScript<FirstPrisonersScript>();
    AddScript<PrisonScript>();
    AddScript<GarageScript>();
    AddScript<CourtScript>();
    AddScript<DogScript>();

    _arrow = _sceneData->UI()->GetComponentInChildren<TutorialArrow>(Inactive::Include);
    // A scene without the finger points at no button.
    if (_arrow)
        _arrow->Init();
    _playerArrow->Init();
    _levelSystem->OnLoadedLevel.Add(this, &TutorialSystem::OnLevelLoaded);
    _levelSystem->OnPlayLevel.Add(this, &TutorialSystem::OnPlayLevel);
    // The steps' goals and delayed shows would use the objects of a level that is gone.
    _levelSystem->OnDestroyLevel.Add(this, &TutorialSystem::FinishTutorial);

    _checkTutorialTimer = _progresses->CreateProgress(this, GameParamType::TutorialTimer,
                                                      _balance->DefaultBalance().CaseTimer, false, true, false);
    _checkTutorialTimer->CompletedEvent.Add(this, &TutorialSystem::StartFirstTimer);
    _checkTutorialTimer->Pause();
    _progresses->CreateProgress(this, GameParamType::Timer, GOAL_CHECK_PERIOD, true)
        ->CompletedEvent.Add(this, &TutorialSystem::CheckGoal);

    _playerArrow->Hide(false);
    _targetArrow->Hide(false);
    _tutorial = _windows->GetWindow<TutorialWindow>();
}

void TutorialSystem::OnLevelLoaded() {
    _levelSystem->OnLoadedLevel.Remove(this, &TutorialSystem::OnLevelLoaded);
    // The later levels of the scene need their anger started too.
    _levelSystem->OnLoadedLevel.Add(this, &TutorialSystem::OnNextLevelLoaded);
    SubscribeWindowEvents();
    _levelSystem->PlayLevel();
    _moneyCount = static_cast<int>(std::trunc(_balance->DefaultBalance().MoneyCountBeforBuyCop));
}

// Only the first play of a scene decides on the tutorial and starts the level's anger, so a level reached by the
// helicopter would have no angry prisoner until the game started again.
void TutorialSystem::OnNextLevelLoaded() {
    if (_gameFlags->Has(GameFlag::TutorialSaveStep7))
        PlayNormalAggressive();
}

void TutorialSystem::SubscribeWindowEvents() {
    BaseButton::AnyButtonClickedEvent.Add(this, &TutorialSystem::OnButtonPressed);
    _windows->WindowOpenedEvent.Add(this, &TutorialSystem::OnWindowOpened);
    _windows->WindowClosedEvent.Add(this, &TutorialSystem::OnWindowClosed);
}

void TutorialSystem::OnPlayLevel() {
    if (!_settings->SkipTutorial && !_gameFlags->Has(GameFlag::TutorialFinished))
        Resume();
    else
        Skip();
}

void TutorialSystem::Resume() {
    if (_gameFlags->Has(GameFlag::TutorialSaveStep7))
        PlayNormalAggressive();
    ResumeAt(FindResumePoint(*_gameFlags));
}

void TutorialSystem::ResumeAt(const ResumePoint& point) {
    switch (point.Flag) {
    case GameFlag::TutorialSaveStep17:
        LoadSave17();
        break;
    case GameFlag::TutorialSaveStep8:
        LoadSave8();
        break;
    case GameFlag::TutorialSaveStep16:
        SpawnTutorialAngryPrisoner();
        break;
    case GameFlag::TutorialSaveStep15:
        SpawnTutorialRewardCase();
        break;
    default:
        break;
    }
    LoadTutorialSaves(point.Part, point.Step);
}

void TutorialSystem::Skip() {
    // A purchase in the save starts its part as the level loads. Its first step hides the room's generators, objects
    // and cashier pad, and only its last step would show them again.
    if (_isPlaying) {
        CompletePart(_currentPartId);
        FinishTutorial();
    }
    SetSkippedTutorialFlags(*_gameFlags);
    EnableExpandRoom(TutorialTarget::ExpandRoom1, true);
    PlayNormalAggressive();
    _isPlaying = false;
}

/// Does what the part's last step does.
void TutorialSystem::CompletePart(int partId) {
    _currentAction = FinishingAction(partId);
    if (const auto step = _actions.find(_currentAction); step != _actions.end())
        step->second({});
}

void TutorialSystem::LoadTutorialSaves(int partId, int step) {
    Log::Debug("TUTORIAL: partId{0}, step{1}", partId, step);
    const Ref<LevelView> level = _levelSystem->CurrentLevel();
    // Nothing can play between two levels.
    if (!level)
        return;
    StartTutorial(level->Id(), partId, step);
    // A part whose steps all passed at once has ended inside its start, and would read as playing with nothing left.
    if (_currentStepIndex >= 0)
        _isPlaying = true;
}

void TutorialSystem::StartTutorial(int tutorialId, int tutorialPartId, int stepId) {
    SubscribeWindowEvents();
    _isPlaying = true;
    _gameFlags->RemoveFlag(GameFlag::TutorialFinished);
    StartTutorialSteps(tutorialId, tutorialPartId, stepId);
}

void TutorialSystem::StartTutorialSteps(int tutorialId, int tutorialPartId, int id) {
    // A part that starts while another runs would run that one again from its first step, at index 0 of the joined
    // list. It takes the list for itself; the other is taken up again when it ends.
    _steps.clear();
    _partsPlayed.insert(tutorialPartId);
    _currentTutorialId = tutorialId;
    _currentPartId = tutorialPartId;

    const TutorialConfig* first = nullptr;
    for (const TutorialConfig& row : _balance->DefaultBalance().Tutorial)
        if (row.Region == tutorialId && row.PartId == tutorialPartId && row.StepId >= id) {
            first = first ? first : &row;
            SetTutorialAction(row);
        }
    // Without rows the part would never end: it ends at once, as its last step would end it.
    if (!first) {
        CompletePart(tutorialPartId);
        OnStepsRanOut();
        return;
    }
    _currentStepAnalyticIndex = first->StepId;
    StartStep(0);
}

void TutorialSystem::SetTutorialAction(const TutorialConfig& row) {
    if (_actions.contains(row.StepAction))
        _steps.push_back(&row);
}

void TutorialSystem::StartStep(int stepIndex) {
    if (stepIndex > 0) {
        _eventProvider->TriggerEvent(GameEvents::TutorialStepComplete,
                                     {_currentTutorialId, _levelSystem->CurrentRoomId(), _currentPartId,
                                      _currentStepAnalyticIndex, _currentAction});
        ++_currentStepAnalyticIndex;
    }
    if (stepIndex >= Count(_steps)) {
        OnStepsRanOut();
        return;
    }
    _currentStepIndex = stepIndex;
    const TutorialConfig& row = *_steps[stepIndex];
    _currentAction = row.StepAction == TutorialStepAction::None ? TutorialStepAction::StartTutorial : row.StepAction;
    // What the step does may raise the event that the step before it waited for.
    _nextStep = {};
    _nextStep = _actions.at(row.StepAction)(row);
    if (_nextStep.Condition == TutorialNextStepCondition::GoToNextStep)
        StartStep(_currentStepIndex + 1);
    // What the step waits for may have been done before it started, or before a restart, and its event is lost.
    else if (_nextStep.IsReached && _nextStep.IsReached())
        StartStep(_currentStepIndex + 1);
}

void TutorialSystem::OnStepsRanOut() {
    const int endedPart = _currentPartId;
    FinishTutorial();
    // A part that a purchase started in the middle of another takes the other one up again.
    if (_settings->SkipTutorial || !_gameFlags->Has(GameFlag::TutorialFinished) || !HasUnfinishedPart(*_gameFlags))
        return;
    const ResumePoint point = FindResumePoint(*_gameFlags);
    if (point.Part == endedPart)
        return;
    // A part that ran in this scene left it as it was; one saved before a restart has yet to be restored.
    if (_partsPlayed.contains(point.Part))
        LoadTutorialSaves(point.Part, point.Step);
    else
        ResumeAt(point);
}

// For the few events that never come in this station, the goal alone ends the step.
void TutorialSystem::CheckGoal() {
    if (_isPlaying && _nextStep.IsPolled && _nextStep.IsReached())
        StartStep(_currentStepIndex + 1);
}

void TutorialSystem::OnAction(GameEvents eventType, const Arguments&) {
    if (_nextStep.Condition == TutorialNextStepCondition::Action && _nextStep.Event == eventType)
        StartStep(_currentStepIndex + 1);
}

void TutorialSystem::OnButtonPressed() {
    if (_nextStep.Condition == TutorialNextStepCondition::PressedButton)
        OnStepFinished();
}

void TutorialSystem::OnWindowOpened(BaseWindow& window) {
    if (_nextStep.Condition == TutorialNextStepCondition::UIOpened && _nextStep.Window &&
        *_nextStep.Window == typeid(window))
        OnStepFinished();
}

void TutorialSystem::OnWindowClosed(BaseWindow& window) {
    if (_nextStep.Condition == TutorialNextStepCondition::UIClosed && _nextStep.Window &&
        *_nextStep.Window == typeid(window))
        OnStepFinished();
}

void TutorialSystem::OnStepFinished() {
    _playerArrow->Hide(false);
    _targetArrow->Hide(false);
    StartStep(_currentStepIndex + 1);
}

void TutorialSystem::FinishTutorial() {
    _isPlaying = false;
    _currentTutorialId = -1;
    _currentStepIndex = -1;
    CloseTip();
    _playerArrow->Hide(false);
    HideFinger();
    _steps.clear();
    BaseButton::AnyButtonClickedEvent.Remove(this, &TutorialSystem::OnButtonPressed);
}

// The first-timer: nothing plays it as yet.

void TutorialSystem::PlayFirstTimer() {
    if (!_checkTutorialTimer->IsActive())
        _checkTutorialTimer->Play();
}

void TutorialSystem::StartFirstTimer() {
    _soft = _params->GetParam(&*_gameSystem, GameParamType::Soft);
    _soft->UpdatedEvent.Add(this, &TutorialSystem::CheckEnoughSoft);
    CheckEnoughSoft();
}

void TutorialSystem::CheckEnoughSoft() {
    if (_soft->Value < static_cast<float>(_moneyCount))
        return;
    _soft->UpdatedEvent.Remove(this, &TutorialSystem::CheckEnoughSoft);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::TutorialTimerEnd);
}

// What the steps share

Ref<AggressiveView> TutorialSystem::GetAggressiveView() const {
    const Ref<LevelView> level = _levelSystem->CurrentLevel();
    return level ? level->GetAggressiveView() : nullptr;
}

void TutorialSystem::PlayNormalAggressive() {
    if (const Ref<AggressiveView> view = GetAggressiveView()) {
        view->Init();
        view->PlayNormalAggressive();
    }
}

void TutorialSystem::OpenTip(const std::string& text) {
    if (_tutorial)
        _tutorial->Open(text);
}

void TutorialSystem::CloseTip() {
    if (_tutorial)
        _tutorial->Close();
}

Ref<TutorialArrow> TutorialSystem::Finger() const {
    return _arrow;
}

Ref<UpgradePoliceWindow> TutorialSystem::StaffWindow() const {
    return _windows->GetWindow<UpgradePoliceWindow>();
}

Ref<UpgradePointWindow> TutorialSystem::PointWindow() const {
    return _windows->GetWindow<UpgradePointWindow>();
}

} // namespace sh
