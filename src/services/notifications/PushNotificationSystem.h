#pragma once

#include <memory>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/scene/Container.h"

namespace sh {

class GameSettings;
class IClock;

/// One platform's local notifications. `timer` is in seconds from now. As it stands, it does nothing.
class IPushNotification : public Service {
public:
    virtual void Init() {}
    virtual void SendNotification(int /*id*/, const std::string& /*title*/, const std::string& /*text*/,
                                  int /*timer*/) {}
    /// Scheduling an id again replaces what it had.
    void UpdateScheduledNotification(int id, const std::string& title, const std::string& text, int timer) {
        SendNotification(id, title, text, timer);
    }
    virtual Notification CreateNotification(const std::string& /*title*/, const std::string& /*text*/,
                                            int /*timer*/) const {
        return {};
    }
};

class PushNotificationIos : public IPushNotification {};

class PushNotificationAndroid : public IPushNotification {
public:
    void Init() override;
    void SendNotification(int id, const std::string& title, const std::string& text, int timer) override;
    Notification CreateNotification(const std::string& title, const std::string& text, int timer) const override;

private:
    Inject<Device> _device{this};
    Inject<IClock> _clock{this};
    std::string _channelId;
};

/// Schedules reminders when the game goes to the background. None has a time as yet, and the game does not start it.
class PushNotificationSystem : public Service {
public:
    static constexpr int OFFLINE_ID = 10000;
    static constexpr int NEVER = -1;

    explicit PushNotificationSystem(const GameSettings& settings) : _settings(settings) {}

    void Construct() override;
    /// `active` is whether the game is in the foreground.
    void UpdateNotifications(bool active);
    /// In seconds from now.
    int GetTime(int /*identifier*/) const { return NEVER; }

private:
    const GameSettings& _settings;
    std::unique_ptr<IPushNotification> _notifications;
    std::vector<int> _identifiers{OFFLINE_ID};
};

} // namespace sh
