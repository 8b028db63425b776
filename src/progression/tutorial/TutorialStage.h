#pragma once

#include <vector>

#include "core/enums/GameFlag.h"
#include "progression/tutorial/CustomTutorialTarget.h"

namespace sh {

class AIUnit;
class AggressiveView;
class AppEventProvider;
class GameFlags;
class LevelSystem;
class NewAreaPoint;
class PointsFactory;
class RankSystem;
class RewardCase;
class RewardFactory;
class UnitFactory;
enum class AreaPointType;

/// The level as the tutorial sees it: its markers, and which of its parts the player has been shown so far.
/// Whatever is asked of a marker that the level lacks does nothing.
class TutorialStage : public Service {
public:
    /// The first of that name, even when it is hidden.
    Ref<CustomTutorialTarget> Marker(TutorialTarget target) const;
    /// The first of that name that can be seen.
    Ref<CustomTutorialTarget> ActiveMarker(TutorialTarget target) const;

    /// The T that holds the marker: on its object, or on the nearest one above.
    template <class T>
    Ref<T> Holder(TutorialTarget target) const {
        const Ref<CustomTutorialTarget> marker = Marker(target);
        return marker ? marker->GetNode().GetComponentInParent<T>() : nullptr;
    }

    void Enable(TutorialTarget target, bool enabled);
    /// Every marker of that name.
    void EnableRoomObjects(TutorialTarget target, bool enabled);
    // These show the area's price, or its lock.
    void EnableSecondRoom(bool enabled);
    void EnableThirdRoom(bool enabled);
    void EnableFourRoom(bool enabled);
    void EnableExpandRoom(TutorialTarget target, bool enabled);
    bool IsRankReached(const NewAreaPoint& area) const;

    /// Raises a step's save flag. Finding it raised means a restart, in a fresh level: the stage is then set as the
    /// step had found it. Returns whether that was so.
    bool ReachSaveStep(GameFlag saveStep);
    /// Sets the level and the spawn flags as they are at that save step, or at the start for None.
    void Restore(GameFlag saveStep);
    /// Brings back what a resumed part needs and its first step does not make.
    void PrepareResume(GameFlag saveStep);

    Ref<AggressiveView> Aggression() const;
    void StartAggression();
    Ref<AIUnit> AngryPrisoner() const;
    /// Unless there is one, turns a prisoner in an orange cell angry, or puts an angry one in.
    void EnsureAngryPrisoner();

private:
    const std::vector<Ref<CustomTutorialTarget>>& Markers() const;
    void EnableArea(Ref<NewAreaPoint> area, bool enabled);
    Ref<NewAreaPoint> FindArea(AreaPointType type) const;
    void SpawnTutorialRewardCase();
    void GotReward(RewardCase& rewardCase);
    Ref<AIUnit> SpawnPrisonerInCell();

    Inject<AppEventProvider> _events{this};
    Inject<LevelSystem> _levelSystem{this};
    Inject<GameFlags> _flags{this};
    Inject<PointsFactory> _points{this};
    Inject<RankSystem> _rankSystem{this};
    Inject<RewardFactory> _rewardFactory{this};
    Inject<UnitFactory> _units{this};

    // Collected once for each level: the steps ask many times a second.
    mutable std::vector<Ref<CustomTutorialTarget>> _markers;
    mutable Ref<Node> _markedLevel;
};

} // namespace sh
