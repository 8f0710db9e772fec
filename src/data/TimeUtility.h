#pragma once

#include "core/time/DateTime.h"

namespace Lumo {

/// The clock that the game judges its time windows by. All times are local.
struct TimeUtility {
    static DateTime GetCurrentTime() { return DateTime::Now(); }

    /// Takes the current time as the start of the run.
    static void InitTime();
    static DateTime GetStartTime();

    /// The time of the first run.
    static DateTime GetFirstLogin();
    /// At least `checkDay` midnights have passed since the first run.
    static bool GetFristLoginAddItemTime(int checkDay);
    /// At most `checkDay` midnights have passed since the first run.
    static bool GetFirsLoginAddItemTimeOneDay(int checkDay);
};

}  // namespace Lumo
