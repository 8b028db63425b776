#pragma once

#include <memory>
#include <vector>

#include "core/Interfaces.h"
#include "core/tools/Arguments.h"
#include "engine/scene/Container.h"
#include "progression/tutorial/StepEnd.h"

namespace sh {

class AppEventProvider;
class BaseWindow;
class Boost;
class BoostSystem;
class BusSystem;
class GameCamera;
class GameBalanceConfigs;
class GameFlags;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class LevelSystem;
class NewAreaPoint;
class SceneData;
class PlayerArrow;
class TargetArrow;
class TutorialGuide;
class TutorialScript;
class TutorialStage;
class UnitFactory;
class UpgradeLesson;
class WindowsSystem;
struct ProjectSettings;
enum class AdPlacement;

/// Runs the balance's tutorial rows one at a time; the scripts say what each action does.
/// It stores nothing itself: the steps raise flags, and those tell where to go on after a restart.
class TutorialSystem : public Service, public IGameProgress {
public:
    static constexpr int MAIN_PART = 1;
    static constexpr int COURT_PART = 3;
    static constexpr int DOG_PART = 4;

    TutorialSystem();
    ~TutorialSystem() override;

    void Init();

    bool IsPlaying() const { return _isPlaying; }
    /// The action of the step that ran last. It stays after the part has finished.
    TutorialStepAction CurrentAction() const { return _currentAction; }

    /// Starts a part of the loaded level at a step. A part that this interrupts is taken up again afterwards.
    void LoadTutorialSaves(int partId, int step);
    void StartTutorial(int tutorialId, int tutorialPartId, int stepId);
    void OnAction(GameEvents eventType, const Arguments& parameters);
    /// Ends the running step, whatever it waits for.
    void OnStepFinished();
    /// Stops the running part, without marking it as done.
    void FinishTutorial();

    /// When it runs out, TutorialTimerEnd is raised as soon as the player can afford his first officer.
    void PlayFirstTimer();

    // Shows that no step of ours asks for as yet.
    /// The camera rides with the first bus on the road.
    void ShowBusDelay();
    /// The arrows on the first orange prisoner.
    void DelayedCallShopArrows();
    /// Readies the ad boost of that placement, if the game has one, and hides the finger a while after it ends.
    void InvokeBoostByPlacement(AdPlacement placement);
    void ShowBuyNewAreaDelay(NewAreaPoint& area);
    /// A look at the prison's expansion, with the target arrow on it for a moment.
    void ShowExpandRoom();

    // For the scripts.
    TutorialGuide& Guide() const { return *_guide; }
    TutorialStage& Stage() const { return *_stage; }
    UpgradeLesson& Lesson() const { return *_lesson; }

private:
    template <class Script>
    void AddScript();

    void OnLevelLoaded();
    void OnPlayLevel();
    void Resume();
    void Skip();
    void CompletePart(int partId);

    void RunSteps(int fromIndex);
    bool StartStep(int index);
    void ReportStep();
    void ClearStep();
    void OnPartEnded();
    void Watch();
    void OnButtonPressed();
    void OnWindowEvent(TutorialNextStepCondition condition, const BaseWindow& window);

    void BoostOnFinishedEvent(Boost& boost);
    void HideArrow();

    void StartFirstTimer();
    void CheckEnoughSoft();

    Inject<ProjectSettings> _settings{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<GameFlags> _gameFlags{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<SceneData> _sceneData{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<BusSystem> _busSystem{this};
    Inject<UnitFactory> _units{this};
    Inject<BoostSystem> _boostSystem{this};

    std::unique_ptr<TutorialGuide> _guide;
    std::unique_ptr<TutorialStage> _stage;
    std::unique_ptr<UpgradeLesson> _lesson;
    std::vector<std::unique_ptr<TutorialScript>> _scripts;
    StepTable _actions;
    Ref<GameProgress> _checkTutorialTimer;

    std::vector<const TutorialConfig*> _steps;
    StepEnd _stepEnd;
    TutorialStepAction _currentAction = TutorialStepAction::None;
    int _currentTutorialId = 1;
    int _currentPartId = 0;
    int _currentStepIndex = -1;
    int _currentStepAnalyticIndex = 0;
    bool _isPlaying = false;
    bool _hasPlayedLevel = false;
};

} // namespace sh
