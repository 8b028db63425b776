#pragma once

#include "engine/scene/Container.h"

namespace sh {

class SaveSystem;

/// The player's switches. They last for the run; setting one saves the game and raises its event, changed or not.
class GameSettings : public Service {
public:
    Event<> SoundChangedEvent;
    Event<> NotificationsEvent;

    bool IsMuteMusic() const { return _muteMusic; }
    bool IsMuteSound() const { return _muteSound; }
    bool IsDisablePushNotifications() const { return _disablePushNotifications; }

    void SetMuteMusic(bool mute) { Set(_muteMusic, mute, SoundChangedEvent); }
    void SetMuteSound(bool mute) { Set(_muteSound, mute, SoundChangedEvent); }
    void SetDisablePushNotification(bool disable) { Set(_disablePushNotifications, disable, NotificationsEvent); }

    /// Neither saves nor raises anything.
    void CopyFrom(const GameSettings& source);

private:
    void Set(bool& setting, bool value, const Event<>& changed);

    bool _muteMusic = false;
    bool _muteSound = false;
    bool _disablePushNotifications = true;
    Inject<SaveSystem> _save{this};
};

} // namespace sh
