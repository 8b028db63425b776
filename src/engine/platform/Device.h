#pragma once

#include <string>

#include "engine/platform/DateTime.h"

namespace sh {

enum class Haptic { LightImpact, MediumImpact, HeavyImpact };

struct NotificationChannel {
    std::string Id, Name, Description;
    int Importance = 0;
};

struct Notification {
    std::string Title, Text;
    DateTime FireTime;
    std::string SmallIcon, LargeIcon;
};

/// Links, haptics and local notifications. A shell overrides what it has; the rest is a line in the debug log.
class Device {
public:
    virtual ~Device() = default;

    /// An empty link opens nothing.
    void OpenUrl(const std::string& url);
    virtual void Vibrate(Haptic preset);
    virtual void RegisterNotificationChannel(const NotificationChannel& channel);
    /// Replaces a scheduled notification of the same id.
    virtual void ScheduleNotification(int id, const Notification& notification, const std::string& channelId);

private:
    virtual void Browse(const std::string& url);
};

} // namespace sh
