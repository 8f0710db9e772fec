#pragma once

#include <string>

#include "data/tables/ServiceRows.h"

namespace Lumo {

/// How often an action shows an interstitial advertisement.
struct ADCountUtility {
    /// Null when neither table has the key.
    static const ADCountCSVData* GetADCountDataInfo(const std::string& key);
};

/// The reminders.
struct LocalPushRewardUtility {
    static const CSVList<LocalPushRewardCSVData>& GetLocalPushDataList();
    /// Once the downloaded list exists it alone is searched.
    static const LocalPushRewardCSVData* GetLocalPushRewardData(int index);
};

}  // namespace Lumo
