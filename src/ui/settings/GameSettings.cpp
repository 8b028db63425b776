/*
 * Writes a switch, saves the game and raises the event in that order, so listeners already read
 * the new value.
 */
#include "ui/settings/GameSettings.h"

#include "core/save/SaveSystem.h"

namespace sh {

void GameSettings::Set(bool& setting, bool value, const Event<>& changed) {
    setting = value;
    _save->Save();
    changed();
}

void GameSettings::CopyFrom(const GameSettings& source) {
    _muteMusic = source._muteMusic;
    _muteSound = source._muteSound;
    _disablePushNotifications = source._disablePushNotifications;
}

} // namespace sh
