/*
 * Answers requests for links, haptics and notifications with a line in the debug log. OpenUrl
 * drops an empty link before it gets to Browse.
 */
#include "engine/platform/Device.h"

#include "engine/base/Log.h"

namespace sh {

void Device::OpenUrl(const std::string& url) {
    if (!url.empty())
        Browse(url);
}

void Device::Browse(const std::string& url) {
    Log::Debug("Link: {}", url);
}

void Device::Vibrate(Haptic preset) {
    Log::Debug("Haptic: {}", NameOf(preset));
}

void Device::RegisterNotificationChannel(const NotificationChannel& channel) {
    Log::Debug("Notification channel {}: {}", channel.Id, channel.Description);
}

// Logs at once, whatever the FireTime, which only appears in the text.
void Device::ScheduleNotification(int id, const Notification& notification, const std::string& channelId) {
    Log::Debug("Notification {} on {} at {}: {}", id, channelId, notification.FireTime.ToString(), notification.Title);
}

} // namespace sh
