/*
 * Compares the local clock with a start time that InitTime keeps in memory and with the install
 * values of the saved user data.
 */
#include "data/TimeUtility.h"

#include "data/saves/OffLineDataManager.h"

namespace Lumo {
namespace {

DateTime startTime;

const LocalUserInfoData& User() {
    return OffLineDataManager::Instance().UserInfo();
}

}  // namespace

void TimeUtility::InitTime() {
    startTime = GetCurrentTime();
}

DateTime TimeUtility::GetStartTime() {
    return startTime;
}

DateTime TimeUtility::GetFirstLogin() {
    return DateTime::FromBinary(User().AppInstall);
}

bool TimeUtility::GetFristLoginAddItemTime(int checkDay) {
    // Installed on day 100 with checkDay 3, this holds from day 103 on.
    return GetCurrentTime().DayNumber() - checkDay >= User().AppInstallDay;
}

bool TimeUtility::GetFirsLoginAddItemTimeOneDay(int checkDay) {
    // In the same example this holds up to and including day 103.
    return GetCurrentTime().DayNumber() - checkDay <= User().AppInstallDay;
}

}  // namespace Lumo
