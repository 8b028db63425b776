/*
 * Declares the tutorial's car, which is both a view and the listener of its own animation events;
 * what it spawns is handed out through getters.
 */
#pragma once

#include "core/BaseView.h"
#include "world/player/UnitContracts.h"

namespace sh {

class AIUnit;
class ClipAnimation;
class CustomTutorialTarget;
class LevelSystem;
class UnitFactory;

/// A patrol car that drives up and drops off a prisoner for the tutorial.
class CarView : public BaseView, public IAnimationEventsListener {
public:
    void Describe(Fields& fields) override;

    void PlayArrive();
    void ExecuteEvent(AnimationEventType eventType) override;

    Ref<Node> Target() const { return _target; }
    // Empty until the clip's event has come and the spawn has succeeded, so callers have to test
    // it.
    Ref<AIUnit> TutorialUnit() const { return _tutorialUnit; }
    Ref<CustomTutorialTarget> GetTutorialTarget() const { return _tutorialTarget; }

private:
    void SpawnPrisoner();

    Ref<ClipAnimation> _animation;
    // Not among the required fields, so it may be empty.
    Ref<Node> _target;
    Inject<LevelSystem> _levelSystem{this};
    Inject<UnitFactory> _unitFactory{this};
    Ref<AIUnit> _tutorialUnit;
    Ref<CustomTutorialTarget> _tutorialTarget;
};

} // namespace sh
