/*
 * Looks up advertisement counts and reminders in the tables of CSVDataManager.
 */
#include "data/tables/ServiceLookups.h"

#include "data/tables/CSVDataManager.h"

namespace Lumo {

const ADCountCSVData* ADCountUtility::GetADCountDataInfo(const std::string& key) {
    return CSVDataManager::ADCOUNT_INFO.Find(key);
}

// A downloaded list without rows is passed over for the built-in one.
const CSVList<LocalPushRewardCSVData>& LocalPushRewardUtility::GetLocalPushDataList() {
    return CSVDataManager::LOCAL_PUSH_REWARD_INFO.Filled();
}

// Scans in order and returns the first match, or null when no row has the index.
const LocalPushRewardCSVData* LocalPushRewardUtility::GetLocalPushRewardData(int index) {
    for (const LocalPushRewardCSVData* row : CSVDataManager::LOCAL_PUSH_REWARD_INFO.Present()) {
        if (row->Index == index) return row;
    }
    return nullptr;
}

}  // namespace Lumo
