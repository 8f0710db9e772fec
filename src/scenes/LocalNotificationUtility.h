#pragma once

#include <string>

#include "core/Lumo.h"
#include "core/time/TimeSpan.h"
#include "engine/Math.h"
#include "engine/scene/Routine.h"

namespace Lumo {

/// The reminders that the device shows. They come by day only, and at most 49 are pending.
/// Callers cancel them all before they schedule the table again.
struct LocalNotificationUtility {
    /// The device's scheduler needs no preparation.
    static void InitNotification() {}

    /// Drops a notification that would fire in the past, outside 08:00 to 19:59, or as the fiftieth.
    static void SendNotification(TimeSpan delay, const std::string& title, const std::string& message,
                                 const Color& smallIconColor, const std::string& smallIcon);
    /// With the game's title and the bell.
    static void SetNotification(TimeSpan delay, const std::string& message);
    /// Schedules the LocalPush table, one row a frame.
    static Routine SetNotification();
    /// The reminder of the free show started last, again, while its cool-down in the user record runs.
    static void SetFreeShowNotification();
    /// At that hour today, if it is still to come, and on each of the next `loopDayCount` days.
    static void Notification(int loopDayCount, int registerHour, const std::string& title, const std::string& message);
    static void CancelAll();

    /// The id of the next notification.
    static inline int IDIndex = 0;
};

}  // namespace Lumo
