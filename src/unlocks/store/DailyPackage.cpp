/*
 * Decides which package the shop offers, from the saved purchase record. Offer first has the
 * record update its running state, then draws a package if none runs and a draw is due, and
 * returns the saved choice. CurrentPhase only reads that record, so a finished package counts as
 * running until Offer has been called.
 */
#include "unlocks/store/DailyPackage.h"

#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "delivery/login/LoginManager.h"
#include "engine/scene/Time.h"
#include "unlocks/store/PackageItemUtility.h"

namespace Lumo {
namespace {

LocalPurchaseInfoData& Record() {
    return OffLineDataManager::Instance().PurchaseInfo();
}

// The list must not be empty, since a random position in it is read.
void DrawIfDue(const std::vector<const PackageItemCSVData*>& packages) {
    LocalPurchaseInfoData& record = Record();
    const DateTime now = TimeUtility::GetCurrentTime();
    if (now <= record.NextAdPackageTime()) return;
    if (now > DateTime::FromBinary(record.TodayRefreshAdPackage)) {
        record.AdPackageRefresh = false;
        record.TodayRefreshAdPackage = LocalPurchaseInfoData::NextGenTime().ToBinary();
    }
    // The flag holds the choice for the period: later calls stop here until the saved refresh time
    // has passed.
    if (record.AdPackageRefresh) return;
    record.AdPackageRefresh = true;
    record.PrevAdPackage = packages[Random::Range(0, static_cast<int>(packages.size()))]->Index;
    OffLineDataManager::Instance().SavePurchaseInfoData();
}

}  // namespace

std::optional<int> DailyPackage::Offer() {
    const bool isRunning = Record().AdPacakgeStateUpdateCheck();
    const std::vector<const PackageItemCSVData*> packages = PackageItemUtility::GetAdPackageList();
    if (LoginManager::Instance().IsOfflineMode() || packages.empty()) return std::nullopt;
    if (!isRunning) DrawIfDue(packages);
    const int index = Record().PrevAdPackage;
    return PackageItemUtility::GetPackageItemInfo(index) ? std::optional(index) : std::nullopt;
}

DailyPackage::Phase DailyPackage::CurrentPhase() {
    const LocalPurchaseInfoData& record = Record();
    if (record.AdPackage.Index != -1) return Phase::Running;
    const DateTime now = TimeUtility::GetCurrentTime();
    const bool hasEnded = record.AdPackage.EndTime != 0 && DateTime::FromBinary(record.AdPackage.EndTime) <= now;
    // At exactly the next draw time the phase is still Ended, in step with DrawIfDue, which draws
    // only after it.
    return hasEnded && now <= record.NextAdPackageTime() ? Phase::Ended : Phase::Idle;
}

}  // namespace Lumo
