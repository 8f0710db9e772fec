#pragma once

#include <cstdint>
#include <vector>

#include "core/time/DateTime.h"
#include "data/Enumerations.h"
#include "engine/reflect/Object.h"

namespace Lumo {

/// What the player has unlocked, and the state of the daily advertisement package. Times are packed dates.
/// Only the operations that say so save the record.
struct LocalPurchaseInfoData {
    /// An item that was handed out as a reward.
    struct PurchaseItemInfo {
        DateTime AcquireTime() const { return DateTime::FromBinary(AcquireBinaryTime); }
        void SetAcquireTime(DateTime time) { AcquireBinaryTime = time.ToBinary(); }

        int64_t AcquireBinaryTime = 0;
        int Index = 0;

        REFLECTED_RECORD(PurchaseItemInfo)
    };

    /// The package that was started last.
    struct ADPackage {
        /// Its row; -1 when none runs.
        int Index = -1;
        /// Values of `PurchasePartsType`.
        std::vector<int> PurchasePartsIndexTypeIndexs;
        int64_t EndTime = 0;

        /// Whether it opens all kinds or this one; whether it still runs is not asked.
        bool Opens(PurchasePartsType kind) const;

        REFLECTED_RECORD(ADPackage)
    };

    /// Items opened for good by an advertisement. Skin colours count as parts.
    void AddADPurchasePartsItem(int index) { AddOnce(ADPurchasePartsItemList, index); }
    void AddADPurchaseDecorationItem(int index) { AddOnce(ADPurchaseDecorationItemList, index); }
    void AddADPurchaseMotionItem(int index) { AddOnce(ADPurchasemotionItemList, index); }
    bool IsADPurchasePartsItem(int index) const { return Holds(ADPurchasePartsItemList, index); }
    bool IsADPurchaseDecorationItem(int index) const { return Holds(ADPurchaseDecorationItemList, index); }
    bool IsADPurchaseMotionItem(int index) const { return Holds(ADPurchasemotionItemList, index); }

    /// Items handed out as rewards.
    void AddRewardPurchasePartsItem(int index) { AddOnce(RewardPurchasePartsItemList, index); }
    void AddRewardPurchaseDecorationItem(int index) { AddOnce(RewardPurchaseDecorationItemList, index); }
    void AddRewardPurchaseMotionItem(int index) { AddOnce(RewardPurchasemotionItemList, index); }
    bool IsRewardPurchasePartsItem(int index) const { return Holds(RewardPurchasePartsItemList, index); }
    bool IsRewardPurchaseDecorationItem(int index) const { return Holds(RewardPurchaseDecorationItemList, index); }
    bool IsRewardPurchaseMotionItem(int index) const { return Holds(RewardPurchasemotionItemList, index); }
    /// Handed out less than a day ago.
    bool IsRewardPurchasePartsItemAcquireOneDay(int index) const;
    bool IsRewardPurchaseDecorationItemAcquireOneDay(int index) const;
    bool IsRewardPurchaseMotionItemAcquireOneDay(int index) const;

    /// Grants the item when its first-login day has come; a skin colour, while that day is not yet over.
    void AddFirstLoginCheckDayCountPartsList(int index);
    void AddFirstLoginCheckDayCountSkinColorList(int index);
    void AddFirstLoginCheckDayCountMotionList(int index);
    void AddFirstLoginCheckDayCountDecorationList(int index);
    /// Granted, and still in its catalogue.
    bool IsFirstLoginCheckDayPartsItem(int index) const;
    bool IsFirstLoginCheckDaySkinColorItem(int index) const;
    bool IsFirstLoginCheckDayMotionItem(int index) const;
    bool IsFirstLoginCheckDayDecorationItem(int index) const;

    /// Starts the package of that row at `time`, when there is such a row. Saves.
    void AddAdPackage(int index, DateTime time, const std::vector<int>& kinds);
    /// 18:00 tomorrow.
    static DateTime NextGenTime();
    DateTime NextAdPackageTime() const { return DateTime::FromBinary(NextAdPackageGenTime); }
    /// A package is running that opens this kind.
    bool AdPartsPackageState(PurchasePartsType kind) const;
    /// Whether a package is running. If not, forgets the last one's row and kinds, and saves.
    bool AdPacakgeStateUpdateCheck();

    /// Categories opened by an advertisement. The setters save.
    bool IsSetCategoryItemShowAd() const { return _setShowAd; }
    bool IsHairAccessoryCategoryItemShowAd() const { return _hairAccessory; }
    bool IsEyeGlassesCategoryItemShowAd() const { return _eyeGlassesShowAd; }
    bool IsHandCategoryItemShowAd() const { return _handShowAd; }
    bool IsNecklaceCategoryItemShowAd() const { return _necklaceAd; }
    bool IsEarRingCategoryItemShowAd() const { return _earRingAd; }
    bool IsBagCategoryItemShowAd() const { return _bagAd; }
    void SetShowSetAd() { Open(_setShowAd); }
    void SetShowHairAccessoryAd() { Open(_hairAccessory); }
    void SetShowEyeGlassesAd() { Open(_eyeGlassesShowAd); }
    void SetShowHandAd() { Open(_handShowAd); }
    void SetShowNecklaceAd() { Open(_necklaceAd); }
    void SetShowEarRingAd() { Open(_earRingAd); }
    void SetShowBagAd() { Open(_bagAd); }

    /// Forgets everything but the draw period.
    void Clear();

    std::vector<PurchaseItemInfo> RewardPurchasePartsItemList;
    std::vector<PurchaseItemInfo> RewardPurchaseDecorationItemList;
    std::vector<PurchaseItemInfo> RewardPurchasemotionItemList;
    std::vector<int> ADPurchasePartsItemList;
    std::vector<int> ADPurchaseDecorationItemList;
    std::vector<int> ADPurchasemotionItemList;
    ADPackage AdPackage;
    /// The row that was drawn or started last; 0 for none.
    int PrevAdPackage = 0;
    /// The earliest time of the next draw after a package was started.
    int64_t NextAdPackageGenTime = 0;
    /// This draw period has had its draw.
    bool AdPackageRefresh = false;
    /// The end of this draw period.
    int64_t TodayRefreshAdPackage = 0;
    std::vector<int> GetFirstLoginCheckDayCountPartsList;
    std::vector<int> GetFirstLoginCheckDayCountSkinColorList;
    std::vector<int> GetFirstLoginCheckDayCountMotionList;
    std::vector<int> GetFirstLoginCheckDayCountDecorationList;
    bool _setShowAd = false;
    bool _hairAccessory = false;
    bool _eyeGlassesShowAd = false;
    bool _handShowAd = false;
    bool _necklaceAd = false;
    bool _earRingAd = false;
    bool _bagAd = false;

private:
    static bool Holds(const std::vector<int>& list, int index);
    static bool Holds(const std::vector<PurchaseItemInfo>& rewards, int index);
    static void AddOnce(std::vector<int>& list, int index);
    static void AddOnce(std::vector<PurchaseItemInfo>& rewards, int index);
    static void Open(bool& category);
    bool HasPackageTimeLeft() const;

    REFLECTED_RECORD(LocalPurchaseInfoData)
};

}  // namespace Lumo
