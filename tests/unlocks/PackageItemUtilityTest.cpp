/*
 * Checks which packages the shop offers for advertisements and how long its marks for new items
 * last. Each test loads a small table in place of the real one, and the second then moves the
 * clock to let a package run out.
 */
#include "unlocks/store/PackageItemUtility.h"

#include "data/TimeUtility.h"
#include "tests/data/DataTest.h"
#include "unlocks/store/DailyPackage.h"

namespace Lumo {
namespace {

class Packages : public DataTest {
protected:
    void Load(const std::string& rows) {
        TimeUtility::InitTime();
        LoadBuiltIn({{"PackageItem",
                      "Index,IsView,ADPackage,AdPackgeDuration,PurchasePartsType,ViewDateTime,NewEndDateTime\n"
                      "int,int,int,long,int[],date,date\n" +
                          rows}});
    }
};

TEST_F(Packages, OnlyShownAdvertisementRowsAreOfferedTheNewOnesFirst) {
    Load(
        "1,1,1,60,2,2027-01-01,2027-04-01\n2,1,1,60,2,,\n3,0,1,60,2,,\n4,1,0,60,2,,\n5,1,1,60,2,2027-06-01,\n"
        "6,1,1,60,2,,\n");
    std::vector<int> offered;
    // Row 3 is not shown, 4 has no advertisement and 5 starts in June. Row 1 counts as new until
    // April and leads; the others follow with the higher index first.
    for (const PackageItemCSVData* row : PackageItemUtility::GetAdPackageList()) offered.push_back(row->Index);
    EXPECT_THAT(offered, testing::ElementsAre(1, 6, 2));
}

TEST_F(Packages, ACategorysMarkOutlastsThePackageUntilTheShopIsVisited) {
    Load("1,1,1,60,2,,\n");
    Saves().PurchaseInfo().AddAdPackage(1, TimeUtility::GetCurrentTime(), {2});
    EXPECT_TRUE(PackageItemUtility::IsPurchaseNewMark(PurchasePartsType::Hair));
    EXPECT_FALSE(PackageItemUtility::IsPurchaseNewMark(Parts::Shoes));

    SetNow("2027-03-01 11:00:01");
    EXPECT_FALSE(PackageItemUtility::IsPurchaseNewMark(PurchasePartsType::Hair));
    EXPECT_TRUE(PackageItemUtility::IsPurchaseNewMark(Parts::Hair));
    // Asking for the offer counts as the visit and clears the mark, so the order of these checks
    // matters.
    EXPECT_EQ(DailyPackage::Offer(), 1);
    EXPECT_FALSE(PackageItemUtility::IsPurchaseNewMark(Parts::Hair));
}

}  // namespace
}  // namespace Lumo
