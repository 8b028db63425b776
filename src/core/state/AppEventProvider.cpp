/*
 * Routes a game event to a single receiver: the typed overload picks analytics, tutorial or tasks
 * and drops the event if that receiver's condition fails, while the untyped one logs it and passes
 * it to analytics unconditionally.
 */
#include "core/state/AppEventProvider.h"

#include "core/state/GameFlags.h"
#include "engine/base/Log.h"
#include "progression/tasks/TaskSystem.h"
#include "progression/tutorial/TutorialSystem.h"
#include "services/analytics/AnalyticsSystem.h"

namespace sh {

void AppEventProvider::TriggerEvent(AppEventType type, GameEvents gameEvent, const Arguments& arguments) {
    // SaveLoaded reaches the tutorial even while it is not playing.
    if (type == AppEventType::Analytics)
        _analytics->SendEvent(gameEvent, arguments);
    else if (type == AppEventType::Tutorial && (gameEvent == GameEvents::SaveLoaded || _tutorial->IsPlaying()))
        _tutorial->OnAction(gameEvent, arguments);
    else if (type == AppEventType::Tasks && _flags->Has(GameFlag::FirstTask))
        _tasks->OnTaskAction(gameEvent, arguments);
}

void AppEventProvider::TriggerEvent(GameEvents gameEvent, const Arguments& arguments) {
    Log::Debug("ANALYTICS: {} - {}", NameOf(gameEvent), arguments.ToString());
    _analytics->SendEvent(gameEvent, arguments);
}

} // namespace sh
