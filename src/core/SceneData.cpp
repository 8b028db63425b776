/*
 * Keeps the time at which the player left and turns it into minutes of absence. A pause or a quit
 * stores the time, coming back deletes it, and CalculateOfflineMinutes uses it up. Two flags tell
 * a time stored by this session from one that an earlier session left.
 */
#include "core/SceneData.h"

#include "core/camera/GameCamera.h"
#include "core/guidance/TargetArrow.h"
#include "core/loading/LoadingSystem.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Joystick.h"
#include "progression/tutorial/TutorialArrow.h"

namespace sh {

namespace {
constexpr std::string_view LAST_PLAYED_KEY = "LastPlayedTime";
}

SH_COMPONENT(SceneData);

void SceneData::Describe(Fields& fields) {
    SH_FIELDS(fields, _camera, _joystick, _ui, _windowsOverlay, _worldSpaceCanvas, _resourceBubbleSpawnTransform);
    SH_FIELDS(fields, _resourceBubbleSetups, _maxText, _tutorialArrow, _targetArrow, _bannerAdObject, _managerAdObject);
    fields.Require({"camera", "joystick", "ui", "worldSpaceCanvas", "bannerAdObject", "managerAdObject"});
}

void SceneData::Construct() {
    auto& application = GetContainer().Resolve<Application>();
    application.OnPause.Add(this, &SceneData::OnApplicationPause);
    application.OnQuit.Add(this, &SceneData::StoreLeavingTime);
    GetContainer().Resolve<LoadingSystem>().OnLoadedGame.Add(this, [this] { _hasPlayed = true; });
}

// A phone usually ends a paused game without a word, so a pause counts as leaving until the player is back.
void SceneData::OnApplicationPause(bool paused) {
    // Clearing the flag with the exchange limits the deletion to a time that this session stored;
    // an earlier one stays until it is paid.
    if (paused)
        StoreLeavingTime();
    else if (std::exchange(_storedLeavingTime, false))
        _store->Delete(LAST_PLAYED_KEY);
}

void SceneData::StoreLeavingTime() {
    // Before the game has loaded, a stored time is from an earlier session, and overwriting it
    // would lose that absence.
    const bool earlierAbsenceIsUnpaid = !_hasPlayed && _store->Has(LAST_PLAYED_KEY);
    // A quit during a pause keeps the time of the pause, as the flag is already set.
    if (!_storedLeavingTime && !earlierAbsenceIsUnpaid)
        _storedLeavingTime = _store->Set(LAST_PLAYED_KEY, _clock->UtcNow().ToString());
}

float SceneData::CalculateOfflineMinutes() {
    const std::optional<DateTime> left = DateTime::Parse(_store->Get(LAST_PLAYED_KEY).value_or(""));
    _store->Delete(LAST_PLAYED_KEY);
    if (!left)
        return 0;
    // The cap comes before the rounding: 5400 seconds count as 3600 and give 60, while 100 seconds
    // give 2.
    return static_cast<float>(RoundToInt(std::min(_clock->UtcNow() - *left, TIME_SPAN_RESTRICTION) / 60));
}

} // namespace sh
