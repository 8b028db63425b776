#pragma once

#include <memory>
#include <vector>

#include "core/Interfaces.h"
#include "core/enums/GameEvents.h"
#include "core/enums/TutorialStepAction.h"
#include "core/enums/TutorialTarget.h"
#include "core/tools/Arguments.h"
#include "engine/scene/Container.h"

namespace sh {

class TutorialSystem : public Service, public IGameProgress {
public:
    TutorialSystem();
    ~TutorialSystem() override;

    void Init();

    bool IsPlaying() const { return _isPlaying; }
    /// The action of the step that ran last. It stays after the part has finished.
    TutorialStepAction CurrentAction() const { return _currentAction; }

    /// Starts a part of the loaded level at a step.
    void LoadTutorialSaves(int partId, int step);
    void StartTutorial(int tutorialId, int tutorialPartId, int stepId);
    void OnAction(GameEvents eventType, const Arguments& parameters);
    /// Ends the running step, whatever it waits for.
    void OnStepFinished();
    void FinishTutorial();

private:
    TutorialStepAction _currentAction = TutorialStepAction::None;
    bool _isPlaying = false;
};

} // namespace sh
