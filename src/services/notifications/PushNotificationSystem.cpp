/*
 * Schedules local notifications through the device when the game leaves the foreground.
 * UpdateNotifications asks GetTime for each identifier's delay and passes it to the platform
 * object that Construct made, which turns it into a moment on the local clock.
 */
#include "services/notifications/PushNotificationSystem.h"

#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "ui/settings/GameSettings.h"

namespace sh {

namespace {
constexpr int HIGH_IMPORTANCE = 4;
}

void PushNotificationAndroid::Init() {
    // Kept because SendNotification names this channel each time, so Init has to run before the
    // first one is sent.
    _channelId = Application::IDENTIFIER;
    _device->RegisterNotificationChannel(
        {_channelId, std::string(Application::PRODUCT_NAME), "Generic notifications", HIGH_IMPORTANCE});
}

void PushNotificationAndroid::SendNotification(int id, const std::string& title, const std::string& text, int timer) {
    _device->ScheduleNotification(id, CreateNotification(title, text, timer), _channelId);
}

Notification PushNotificationAndroid::CreateNotification(const std::string& title, const std::string& text,
                                                         int timer) const {
    // The device gets a moment, not a delay: a timer of 3600 set at 14:00 gives 15:00 local time.
    return {title, text, _clock->LocalNow().AddSeconds(timer), "small_icon", "large_icon"};
}

void PushNotificationSystem::Construct() {
    _notifications = GetContainer().Make<PushNotificationAndroid>();
    _notifications->Init();
}

void PushNotificationSystem::UpdateNotifications(bool active) {
    // Nothing is scheduled while the game is in front, or when the player has turned notifications
    // off.
    if (active || _settings.IsDisablePushNotifications())
        return;
    for (const int identifier : _identifiers) {
        const int time = GetTime(identifier);
        if (time == NEVER)
            return;
        _notifications->UpdateScheduledNotification(identifier, std::string(Application::PRODUCT_NAME), "", time);
    }
}

} // namespace sh
