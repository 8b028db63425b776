#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Interfaces.h"
#include "core/enums/GameFlag.h"
#include "core/enums/TutorialTarget.h"
#include "core/tools/Arguments.h"
#include "engine/scene/Container.h"
#include "progression/tutorial/StepEnd.h"

namespace sh {

class AIDog;
class AIPoliceSystem;
class AIUnit;
class AggressiveView;
class AppEventProvider;
class BaseGeneratorView;
class BaseWindow;
class Boost;
class BoostSystem;
class BusSystem;
class CustomTutorialTarget;
class DogFactory;
class GameBalanceConfigs;
class GameCamera;
class GameFlags;
class GameParam;
class GameParamFactory;
class GameProgress;
class GameProgressFactory;
class GameSystem;
class LevelSystem;
class NewAreaPoint;
class Node;
class ObjectLevelSearchSystem;
class PlayerArrow;
class PlayerInputSystem;
class PlayerView;
class PointsFactory;
class RankSystem;
class RewardCase;
class RewardFactory;
class SceneData;
class TargetArrow;
class TutorialArrow;
class TutorialScript;
class TutorialWindow;
class UnitFactory;
class UpgradePointSystem;
class UpgradePointWindow;
class UpgradePolicePointView;
class UpgradePoliceWindow;
class WindowsSystem;
struct ProjectSettings;
struct ResumePoint;
struct TutorialConfig;
enum class AdPlacement;
enum class AreaPointType;

/// Runs the balance's tutorial rows one at a time; the scripts say what each action does. It stores nothing itself:
/// the steps raise save flags, and those tell where to go on after a restart. Besides the driver it has the scene
/// switches that show the level bit by bit, the bundles that set them again after a restart, and the shows that
/// the steps start, often after a delay.
class TutorialSystem : public Service, public IGameProgress {
public:
    static constexpr int MAIN_PART = 1;
    static constexpr int COURT_PART = 3;
    static constexpr int DOG_PART = 4;

    TutorialSystem();
    ~TutorialSystem() override;

    // The driver

    void Init();
    bool IsPlaying() const { return _isPlaying; }
    void SetIsPlaying(bool isPlaying) { _isPlaying = isPlaying; }
    /// The action of the step that ran last. It stays after the part has finished.
    TutorialStepAction CurrentAction() const { return _currentAction; }

    void LoadTutorialSaves(int partId, int step);
    void StartTutorial(int tutorialId, int tutorialPartId, int stepId);
    void OnAction(GameEvents eventType, const Arguments& parameters);
    /// Ends the running step, whatever it waits for.
    void OnStepFinished();
    /// Stops the running part, without marking it as done.
    void FinishTutorial();
    void PlayFirstTimer();

    // Scene switches. Each finds markers by target; a switch whose marker is missing does nothing.

    /// The first of that target under the level, hidden ones included.
    Ref<CustomTutorialTarget> Marker(TutorialTarget target) const;
    /// The first of that target that can be seen.
    Ref<CustomTutorialTarget> ActiveMarker(TutorialTarget target) const;

    void EnableFirstCell();
    void EnablePlayerUpgrade(bool enabled);
    void EnableRoomUpgrade(bool enabled);
    void EnableRoom2Upgrade(bool enabled);
    void EnableRoom4Upgrade(bool enabled);
    void EnableSecondSingleCell(bool enabled);
    void EnableThirdSingleCell(bool enabled);
    void EnableCashRegister(bool enabled);
    /// Only the blockers that can be seen: true never brings back a hidden one.
    void EnableBlockBuyPoint(bool enabled);
    void EnableBlockPlayer(bool enabled);
    /// Every marker of that target.
    void EnableRoomObjects(TutorialTarget target, bool enabled);
    // These show an area's price on true and its lock on false.
    void EnableSecondRoom(bool enabled);
    void EnableExpandRoom1(bool enabled);
    void EnableExpandRoom(TutorialTarget target, bool enabled);
    void EnableThirdRoom(bool enabled);
    void EnableFourRoom(bool enabled);

    // Restore bundles

    /// The bundle of a step's save flag, or of the StartTutorial step for None.
    void ApplyBundle(GameFlag saveStep);
    void SpawnTutorialRewardCase();
    void SpawnTutorialAngryPrisoner();
    void LoadSave8();
    void LoadSave17();
    void DisableCashierItem();

    // Shows that steps start, some of them after a delay

    void ShowEntryDelay();
    void ShowUnitDelay();
    void FindAggressiveDelay();
    void ShowVipPrisoner(const TutorialConfig& row);
    void ShowConvicted(const TutorialConfig& row);
    void ShowFirstDog();
    void ShowPlayerUpgradePoint(const TutorialConfig& row);
    void ShowUpgradePointDelay(UpgradePolicePointView& point, CustomTutorialTarget& marker, const TutorialConfig& row);
    void ShowUpgradeRoom4PointDelay(UpgradePolicePointView& point, CustomTutorialTarget& marker,
                                    const TutorialConfig& row);
    void ShowUpgradeCashierDelay(UpgradePolicePointView& point, CustomTutorialTarget& marker);
    void ShowResourcePickPointDelay(BaseGeneratorView& generator);
    void HideArrow();
    void HideFinger();
    void FinishDogRoomTutorial();

    // Shows that no step of ours asks for as yet.
    /// The camera rides with the first bus on the road.
    void ShowBusDelay();
    /// The arrows on the first orange prisoner.
    void DelayedCallShopArrows();
    /// Readies the ad boost of that placement, if the game has one, and hides the finger a while after it ends.
    void InvokeBoostByPlacement(AdPlacement placement);
    void OnUpgradeWindowClosed(BaseWindow& window);
    void ShowBuyNewAreaDelay(NewAreaPoint& area);
    /// A look at the prison's expansion, with the target arrow on it for a moment.
    void ShowExpandRoom();

    // What the steps share

    /// The prisoner whom the VIP step spawned; nobody after a restart.
    Ref<AIUnit> CurrentUnit() const { return _currentUnit; }
    /// The dog of the dog-room steps.
    Ref<AIDog> TutorialDog() const { return _dog; }
    void SetTutorialDog(Ref<AIDog> dog) { _dog = dog; }
    /// The level's, when it has one.
    Ref<AggressiveView> GetAggressiveView() const;
    /// Its `Init` and `PlayNormalAggressive`.
    void PlayNormalAggressive();
    /// The tip window; nothing happens without one.
    void OpenTip(const std::string& text);
    void CloseTip();
    /// Empty when the scene has none.
    Ref<TutorialArrow> Finger() const;
    /// Empty when the window manager has none.
    Ref<UpgradePoliceWindow> StaffWindow() const;
    Ref<UpgradePointWindow> PointWindow() const;

private:
    template <class Script>
    void AddScript();

    void OnLevelLoaded();
    void OnNextLevelLoaded();
    void OnPlayLevel();
    void Resume();
    void ResumeAt(const ResumePoint& point);
    void Skip();
    void CompletePart(int partId);
    void SubscribeWindowEvents();

    void StartTutorialSteps(int tutorialId, int tutorialPartId, int id);
    void SetTutorialAction(const TutorialConfig& row);
    void StartStep(int stepIndex);
    void OnStepsRanOut();
    void CheckGoal();
    void OnButtonPressed();
    void OnWindowOpened(BaseWindow& window);
    void OnWindowClosed(BaseWindow& window);

    std::vector<Ref<CustomTutorialTarget>> Markers() const;
    void EnableFirst(TutorialTarget target, bool enabled);
    void EnableArea(Ref<NewAreaPoint> area, bool enabled);
    Ref<NewAreaPoint> FindArea(AreaPointType type) const;
    void GotReward(RewardCase& rewardCase);
    /// What the room-2 and room-4 desks' shows share; `enable` switches the desk on.
    void ShowStaffDesk(UpgradePolicePointView& point, CustomTutorialTarget& marker, const TutorialConfig& row,
                       void (TutorialSystem::*enable)(bool));
    void BoostOnFinishedEvent(Boost& boost);

    void StartFirstTimer();
    void CheckEnoughSoft();

    Inject<ProjectSettings> _settings{this};
    Inject<SceneData> _sceneData{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameBalanceConfigs> _balance{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<PlayerArrow> _playerArrow{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<GameFlags> _gameFlags{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<PlayerInputSystem> _playerInput{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<GameParamFactory> _params{this};
    Inject<BoostSystem> _boostSystem{this};
    Inject<ObjectLevelSearchSystem> _levelSearchSystem{this};
    Inject<BusSystem> _busSystem{this};
    Inject<PlayerView> _player{this};
    Inject<UpgradePointSystem> _upgradePointSystem{this};
    Inject<AIPoliceSystem> _aiPoliceSystem{this};
    Inject<UnitFactory> _units{this};
    Inject<PointsFactory> _pointsFactory{this};
    Inject<RewardFactory> _rewardFactory{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<DogFactory> _dogFactory{this};
    Inject<RankSystem> _rankSystem{this};

    std::vector<std::unique_ptr<TutorialScript>> _scripts;
    StepTable _actions;
    std::vector<const TutorialConfig*> _steps;
    StepEnd _nextStep;
    TutorialStepAction _currentAction = TutorialStepAction::None;
    int _currentTutorialId = 1;
    int _currentPartId = 0;
    int _currentStepIndex = -1;
    int _currentStepAnalyticIndex = 0;
    /// The parts begun in this scene, whose scene needs no restoring when they are taken up again.
    std::set<int> _partsPlayed;
    bool _isPlaying = false;

    Ref<TutorialWindow> _tutorial;
    Ref<TutorialArrow> _arrow;
    Ref<AIUnit> _currentUnit;
    Ref<AIDog> _dog;

    int _moneyCount = 0;
    Ref<GameProgress> _checkTutorialTimer;
    Ref<GameParam> _soft;
};

} // namespace sh
