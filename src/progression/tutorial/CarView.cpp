/*
 * Plays the car's arrival and, at the clip's SpawnPrisoner event, brings out the tutorial's
 * prisoner. PlayArrive makes the car the listener of its node's event sender, and ExecuteEvent
 * passes the event on to SpawnPrisoner.
 */
#include "progression/tutorial/CarView.h"

#include "core/level/LevelSystem.h"
#include "core/level/LevelView.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/assets/Fields.h"
#include "progression/tutorial/CustomTutorialTarget.h"
#include "units/UnitFactory.h"
#include "units/clients/AIUnit.h"
#include "world/player/AnimationEventsSender.h"

namespace sh {

SH_COMPONENT(CarView);

void CarView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    SH_FIELDS(fields, _animation, _target);
    fields.Require({"animation"});
}

void CarView::PlayArrive() {
    _animation->Play();
    // Without a sender on the node the clip still plays, but no event arrives from it and no
    // prisoner is spawned.
    if (const Ref<AnimationEventsSender> sender = GetNode().GetComponent<AnimationEventsSender>())
        sender->AssignListener(*this);
}

void CarView::ExecuteEvent(AnimationEventType eventType) {
    if (eventType == AnimationEventType::SpawnPrisoner)
        SpawnPrisoner();
}

void CarView::SpawnPrisoner() {
    _tutorialUnit = _unitFactory->SpawnPrisonerForTutorial(GetNode());
    // Nothing else is set up on failure, so the tutorial target stays as it was.
    if (!_tutorialUnit)
        return;
    if (const Ref<LevelView> level = _levelSystem->CurrentLevel())
        level->TutorialUnit = _tutorialUnit;
    _unitFactory->SetSeatPointForTutorial(*_tutorialUnit);

    // Added at run time, so its type and offset are set here and not read from an asset.
    _tutorialTarget = &_tutorialUnit->GetNode().AddComponent<CustomTutorialTarget>();
    _tutorialTarget->SetTutorialType(TutorialTarget::Prisoner);
    _tutorialTarget->SetOffset(_tutorialUnit->TutorialOffset());
}

} // namespace sh
