#pragma once

#include "core/enums/AppEventType.h"
#include "core/enums/GameEvents.h"
#include "core/tools/Arguments.h"
#include "engine/scene/Container.h"

namespace sh {

class AnalyticsSystem;
class GameFlags;
class TaskSystem;
class TutorialSystem;

/// Delivers a game event at once to analytics, the tutorial or the tasks.
class AppEventProvider : public Service {
public:
    /// The tutorial hears only while it plays, and the tasks only once there has been a first one.
    void TriggerEvent(AppEventType type, GameEvents gameEvent, const Arguments& arguments = {});
    /// To analytics, with a line in the debug log.
    void TriggerEvent(GameEvents gameEvent, const Arguments& arguments = {});

private:
    Inject<AnalyticsSystem> _analytics{this};
    Inject<TutorialSystem> _tutorial{this};
    Inject<TaskSystem> _tasks{this};
    Inject<GameFlags> _flags{this};
};

} // namespace sh
