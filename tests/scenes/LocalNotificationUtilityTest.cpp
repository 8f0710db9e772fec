/*
 * Checks when local notifications are scheduled, how many may be pending and how they are
 * numbered. The game runs without graphics at a fixed 10:00, so every expected delay counts from
 * that hour, and the results are read from the calls its device recorded.
 */
#include "scenes/LocalNotificationUtility.h"

#include <gmock/gmock.h>

#include "tests/support/TestGame.h"

namespace Lumo {
namespace {

class Notifications : public testing::Test {
protected:
    /// The delays in minutes, and the ids, of everything scheduled so far.
    std::vector<std::pair<int, int>> Scheduled() {
        std::vector<std::pair<int, int>> scheduled;
        // Details are recorded as text, the delay in seconds: "35940" becomes 599 minutes.
        for (Testing::Call& call : game.device.recording.CallsTo("notification"))
            if (call.details["action"] == "schedule")
                scheduled.emplace_back(std::stoi(call.details["delay"]) / 60, std::stoi(call.details["id"]));
        return scheduled;
    }
    static void Send(int minutes) { LocalNotificationUtility::SetNotification(TimeSpan::FromMinutes(minutes), "Hi"); }

    Testing::TestGame game{{.graphics = false, .now = "2027-03-01 10:00:00"}, {.firstScene = ""}};
};

TEST_F(Notifications, FireOnlyInTheFutureAndByDay) {
    // From 10:00 these reach 20:00 and 08:00 the next day. Of the five sent, only 19:59 and 08:00
    // are scheduled; the past one and the two at night are dropped without using up an id.
    constexpr int tonight = 10 * 60, tomorrow = 22 * 60;
    for (int minutes : {-1, tonight - 1, tonight, tomorrow - 1, tomorrow}) Send(minutes);
    EXPECT_THAT(Scheduled(), testing::ElementsAre(std::pair(tonight - 1, 0), std::pair(tomorrow, 1)));
}

TEST_F(Notifications, AtMostFortyNineArePending) {
    for (int i = 0; i < 50; ++i) Send(5);
    ASSERT_EQ(Scheduled().size(), 49u);
    LocalNotificationUtility::CancelAll();
    // After cancelling there is room again, and the ids restart at 0.
    Send(7);
    EXPECT_EQ(Scheduled().back(), std::pair(7, 0));
}

TEST_F(Notifications, ADailyOneSkipsTodayOnceItsHourHasCome) {
    // Hour 10 has already come, so its first one is a day away. Hour 11 is still ahead and gives
    // one today and one tomorrow, at 60 and 1500 minutes.
    LocalNotificationUtility::Notification(1, 10, "Title", "Late");
    LocalNotificationUtility::Notification(1, 11, "Title", "Early");
    EXPECT_THAT(Scheduled(), testing::ElementsAre(std::pair(24 * 60, 0), std::pair(60, 1), std::pair(25 * 60, 2)));
}

}  // namespace
}  // namespace Lumo
