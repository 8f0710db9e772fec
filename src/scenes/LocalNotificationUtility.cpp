/*
 * Schedules the device's reminders, all through one gate that checks the hour, the delay and the
 * number of ids used. The other methods work out a delay and a text and leave it to that gate to
 * drop what does not fit. The id counter and the count of cancellations are shared, and cancelling
 * resets the first and raises the second.
 */
#include "scenes/LocalNotificationUtility.h"

#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/ServiceLookups.h"
#include "data/text/LanguageUtility.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

constexpr int FirstHour = 8;
constexpr int LastHour = 19;
constexpr int LastId = 48;
constexpr const char* Bell = "bell";

/// Counts the calls of `CancelAll`, so that a table which is still being scheduled learns that it was cancelled.
int cancellations = 0;

}  // namespace

void LocalNotificationUtility::SendNotification(TimeSpan delay, const std::string& title, const std::string& message,
                                                const Color& smallIconColor, const std::string& smallIcon) {
    // The hour tested is the one at which the reminder would fire, not the present one: at 18:00 a
    // delay of three hours gives 21, and the reminder is dropped.
    const int hour = (TimeUtility::GetCurrentTime() + delay).Hour();
    if (hour < FirstHour || hour > LastHour || delay < TimeSpan() || IDIndex > LastId) return;

    Platform::Notification notification;
    // The id is taken after the checks, so a dropped reminder uses none up and the ids stay
    // without gaps from 0.
    notification.id = IDIndex++;
    notification.delay = std::chrono::seconds(std::llround(delay.TotalSeconds()));
    notification.title = title;
    notification.message = message;
    notification.smallIcon = smallIcon;
    notification.smallIconColor = {smallIconColor.r, smallIconColor.g, smallIconColor.b, smallIconColor.a};
    Platform::Device::Current().notifications->Schedule(notification);
}

void LocalNotificationUtility::SetNotification(TimeSpan delay, const std::string& message) {
    SendNotification(delay, LanguageUtility::GetDescription("PUSH_TITLE"), message, Color(), Bell);
}

void LocalNotificationUtility::SetFreeShowNotification() {
    const std::optional<DateTime> end = OffLineDataManager::Instance().UserInfo().FreeShowCoolTimeEnd();
    if (!end) return;
    // An end that has already passed gives a negative delay, which SendNotification drops.
    SetNotification(*end - TimeUtility::GetCurrentTime(),
                    LanguageUtility::GetDescription("NOTIFICATION_MESSAGE_CONTENTS_FREE"));
}

Routine LocalNotificationUtility::SetNotification() {
    const int cancellationsAtStart = cancellations;
    for (const LocalPushRewardCSVData* row : LocalPushRewardUtility::GetLocalPushDataList()) {
        // CancelAll may run while this routine waits for a frame. The changed count then ends it,
        // so that its remaining rows do not mix with those of a newer run.
        if (cancellations != cancellationsAtStart) co_return;
        SetNotification(row->LocalPushTime() - TimeUtility::GetCurrentTime(),
                        LanguageUtility::GetDescription(row->PushLanguageKey));
        co_await Wait::NextFrame();
    }
}

void LocalNotificationUtility::Notification(int loopDayCount, int registerHour, const std::string& title,
                                            const std::string& message) {
    const DateTime now = TimeUtility::GetCurrentTime();
    // With registerHour 9 and loopDayCount 3, a call at 07:00 covers days 0 to 3, so four
    // reminders. A call at 14:30 starts with day 1, which is 18.5 hours away. During the hour
    // itself, say at 09:10, today counts as past.
    for (int day = now.Hour() < registerHour ? 0 : 1; day <= loopDayCount; ++day)
        SendNotification(now.Date().AddDays(day).AddHours(registerHour) - now, title, message, Color(), Bell);
}

void LocalNotificationUtility::CancelAll() {
    IDIndex = 0;
    ++cancellations;
    Platform::Device::Current().notifications->CancelAll();
}

}  // namespace Lumo
