/*
 * Checks the order in which clothes and motions are offered, the look-ups by category and the
 * random outfit. Each test works on two small tables, loaded in place of the built-in ones, and
 * moves the clock or adds unlocks to the saved record to change the result. The expected lists are
 * row indices, so they have to be read against the tables.
 */
#include "avatar/catalogue/AvatarAnimationUtility.h"
#include "avatar/catalogue/ItemOrder.h"
#include "avatar/catalogue/PartsUtility.h"
#include "avatar/catalogue/RandomPartsAsset.h"
#include "avatar/catalogue/SkinColorUtility.h"
#include "data/TimeUtility.h"
#include "tests/data/DataTest.h"

namespace Lumo {
namespace {

using testing::ElementsAre;

// The rows differ in what decides their place: 2 fits both genders, 3 and 4 are new until 2028, 4
// to 6 have to be unlocked, 7 is hidden, and 8 covers two categories at once.
constexpr const char* PartsTable =
    R"csv(Index,IsView,ViewDateTime,NewEndDateTime,PurchaseType,ObjectFileName,ObjectFileFolder,ThumbnailFileName,ThumbnailFileFolder,Gender,Parts,SlotDefaultResource,IsDefaultResource,ZoomType,PartsMotionType,FirstLoginCheckDayCount
int,int,date,date,enum,text,text,text,text,enum,"Enum(SkinColor,Hair,Face,Eyes,EyesBrow,Mouth,Jacket,Pants)",bool,bool,enum,enum,int
1,1,,,Free,a,,a,,Female,Hair,FALSE,TRUE,Upper,None,0
2,1,,,Free,a,Spring,a,,None,Hair,FALSE,FALSE,Lower,None,0
3,1,,2028-01-01,Free,a,,a,,Female,Hair,FALSE,FALSE,Upper,None,0
4,1,,2028-01-01,AD,a,,a,,Female,Hair,FALSE,TRUE,Upper,None,0
5,1,,,Reward,a,,a,,Female,Hair,FALSE,TRUE,Upper,None,0
6,1,,,Package,a,,a,,Female,Hair,FALSE,TRUE,Upper,None,2
7,0,,,Free,a,,a,,Female,Hair,FALSE,TRUE,Upper,None,0
8,1,,,Free,a,,a,,Female,"Jacket,Pants",FALSE,TRUE,Upper,None,0
)csv";
// Motion 1 is new and can be granted by day count as well, 3 has no gender, and 4 needs a grant
// that no test gives.
constexpr const char* MotionTable =
    R"csv(Index,IsView,Gender,ViewDateTime,NewEndDateTime,PurchaseType,AnimationFileName,AnimationFileFolder,ThumbnailFileName,ThumbnailFileFolder,IsDefaultResource,DragWidth,DragHeight,FirstLoginCheckDayCount
int,int,enum,date,date,enum,text,text,text,text,bool,int,int,int
1,1,Female,,2028-01-01,Free,a,,a,,TRUE,0,0,1
2,1,Female,,,Free,a,,a,,TRUE,0,0,0
3,1,None,,,Free,a,,a,,TRUE,0,0,0
4,1,Female,,,Free,a,,a,,TRUE,0,0,9
)csv";

class CatalogueTest : public DataTest {
protected:
    CatalogueTest() {
        LoadBuiltIn({{"Parts", PartsTable}, {"AvatarAnimation", MotionTable}});
        Saves().StampFirstRun();
        TimeUtility::InitTime();
    }
    static LocalPurchaseInfoData& Unlocks() { return Saves().PurchaseInfo(); }
};

TEST_F(CatalogueTest, TheDressRoomListsGrantsThenNewsThenTheRest) {
    // New rows 4 and 3 lead, then 5, 2 and 1, with the higher index first in each group. Row 6 is
    // left out until it is granted, and 7 because it is hidden.
    EXPECT_THAT(ItemOrder::GetSortPartsIndex(Gender::Female, Parts::Hair), ElementsAre(4, 3, 5, 2, 1));
    EXPECT_THAT(ItemOrder::GetSortPartsIndex(Gender::Male, Parts::Hair), ElementsAre(2));
    // Asking for no gender gives nothing, not even row 2, whose own gender is None.
    EXPECT_THAT(ItemOrder::GetSortPartsIndex(Gender::None, Parts::Hair), ElementsAre());
    // Row 8 is jacket and pants together, and so is listed as a set.
    EXPECT_THAT(ItemOrder::GetSortPartsIndex(Gender::Female, Parts::Set), ElementsAre(8));

    SetNow("2027-03-03 10:00:00");
    Unlocks().AddFirstLoginCheckDayCountPartsList(6);
    EXPECT_THAT(ItemOrder::GetSortPartsIndex(Gender::Female, Parts::Hair), ElementsAre(6, 4, 3, 5, 2, 1));
}

TEST_F(CatalogueTest, ARewardComesFirstForOneDay) {
    // Unlike the list above, this one runs upwards within each group: 3 and 4 are new, 1 and 2 are
    // not.
    EXPECT_THAT(ItemOrder::GetSortPartsIndexList(Gender::Female, Parts::Hair), ElementsAre(3, 4, 1, 2));
    Unlocks().AddRewardPurchasePartsItem(5);
    EXPECT_THAT(ItemOrder::GetSortPartsIndexList(Gender::Female, Parts::Hair), ElementsAre(5, 3, 4, 1, 2));
    SetNow("2027-03-02 10:00:01");
    // Once its day is over the reward drops behind the new rows, but stays ahead of the free ones.
    EXPECT_THAT(ItemOrder::GetSortPartsIndexList(Gender::Female, Parts::Hair), ElementsAre(3, 4, 5, 1, 2));

    Unlocks().AddADPurchasePartsItem(4);
    // What the player has unlocked, 5 and 4, comes before what is free, even before the new row 3.
    EXPECT_THAT(ItemOrder::GetPurchaseAndFreePartsIndexList(Gender::Female, Parts::Hair), ElementsAre(5, 4, 3, 1, 2));
}

TEST_F(CatalogueTest, AMotionThatIsBothNewAndLongGrantedIsListedOnce) {
    SetNow("2027-03-05 10:00:00");
    Unlocks().AddFirstLoginCheckDayCountMotionList(1);
    // Motion 1 qualifies twice but appears once. Motion 3 is missing, so here, unlike with hair, a
    // row without a gender does not fit a female avatar.
    EXPECT_THAT(AvatarAnimationUtility::GetAvatarAnimationIInfoList(Gender::Female),
                ElementsAre(AvatarAnimationUtility::GetAvatarAnimationInfo(1),
                            AvatarAnimationUtility::GetAvatarAnimationInfo(2)));
}

TEST_F(CatalogueTest, LookUps) {
    EXPECT_EQ(PartsUtility::GetZoomType(Parts::Hair), ZoomType::Upper);
    EXPECT_EQ(PartsUtility::GetZoomType(Parts::Set), ZoomType::None);
    EXPECT_EQ(PartsUtility::GetPartsObjectBundleName(2), "Parts/H/Spring");
    // Row 1 is a default resource, so it belongs to no bundle; row 2 is not, and its folder ends
    // the name.
    EXPECT_EQ(PartsUtility::GetPartsObjectBundleName(1), std::nullopt);
    EXPECT_TRUE(PartsUtility::IsContainsNewItem(Parts::Hair, Gender::Female));
    // The only hair for a male avatar is row 2, which has no end date for being new.
    EXPECT_FALSE(PartsUtility::IsContainsNewItem(Parts::Hair, Gender::Male));
    EXPECT_EQ(SkinColorUtility::GetSkinColor(99), Color::White());
}

TEST_F(CatalogueTest, ARandomOutfitIsAPresetOrDrawnFromWhatThePlayerHas) {
    // A rate of 1 makes the preset certain. The category rates then make hair certain and a set
    // impossible for the drawn outfit below.
    RandomPartsAsset rules{1, {{-1, Gender::Female, {8}}}, {{Parts::Hair, 1}, {Parts::Set, 0}}};
    EXPECT_THAT(rules.Draw(Gender::Female).PartsList, ElementsAre(8));
    rules._typeSelectRate = 0;
    // Rows 4 and 5 are not unlocked, 6 is not granted and 7 is hidden, which leaves 1, 2 and 3.
    EXPECT_THAT(rules.Draw(Gender::Female).PartsList, ElementsAre(testing::AnyOf(1, 2, 3)));
}

}  // namespace
}  // namespace Lumo
