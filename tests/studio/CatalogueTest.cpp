/*
 * Checks which decoration items the catalogue and the studio's picker offer, and in what order.
 * The fixture loads a table of nine small rows as the built-in one, and the tests then move the
 * clock, grant rewards or download another table. Lists are compared by item index alone.
 */
#include "data/TimeUtility.h"
#include "platform/Files.h"
#include "studio/DecorationItemUtility.h"
#include "studio/pickers/PhotoStudioDecoScrollContoller.h"
#include "tests/data/DataTest.h"

namespace Lumo {
namespace {

using testing::ElementsAre;

const std::string Header =
    "Index,IsView,ViewDateTime,NewEndDateTime,PurchaseType,DecorationItemType,IsDefaultResource,"
    "FirstLoginCheckDayCount,"
    "ObjectFileName,ObjectFileFolder,ThumbnailFileName,ThumbnailFileFolder,SpeechBubbleWidth,SpeechBubbleHeight,"
    "SpeechBubbleInputOffsetX,SpeechBubbleInputOffsetY,SpeechBubbleTextColor,SpeechBubbleCharacterLimit,"
    "ObjectDragSizeX,ObjectDragSizeY\n"
    "int,int,date,date,enum,enum,bool,int,text,text,text,text,float,float,float,float,color,int,float,float\n";

/// Each row gives its first eight cells.
std::string Table(std::initializer_list<const char*> rows) {
    std::string text = Header;
    // The shared tail fills the remaining twelve of the twenty columns. Its "Spring" is the
    // object's folder, which shows up again in the bundle name checked below.
    for (const char* row : rows) text += std::string(row) + ",a,Spring,a,,0,0,0,0,,0,0,0\n";
    return text;
}

std::vector<int> Indices(const DecorationItemUtility::Rows& rows) {
    std::vector<int> indices;
    for (const auto* row : rows) indices.push_back(row->Index);
    return indices;
}

class DecorationCatalogue : public DataTest {
protected:
    DecorationCatalogue() {
        // The rows differ in what decides visibility and order: 2, 4 and 6 are new until 2028, 3
        // and 7 are rewards, 6 is switched off by IsView, and 8 has a view date. The package table
        // is the real one.
        LoadBuiltIn({{"DecorationItem",
                      Table({"1,1,,,Free,UI,TRUE,0", "2,1,,2028-01-01,Free,UI,TRUE,0", "3,1,,,Reward,UI,TRUE,1",
                             "4,1,,2028-01-01,Free,UI,FALSE,0", "5,1,,,Free,UI,FALSE,0",
                             "6,0,,2028-01-01,Free,BG,TRUE,0", "7,1,,,Reward,UI,TRUE,1",
                             "8,1,2027-03-01 10:00:00,,Free,UI,TRUE,0", "9,1,,,Free,Speech_Bubble,TRUE,0"})},
                     {"PackageItem",
                      Testing::ReadFile(Platform::Files::ProgramFolder() / "resources/CSVData/PackageItem.csv")}});
        Saves().StampFirstRun();
        TimeUtility::InitTime();
    }
    static std::vector<int> Picker(ThumbnailType type) {
        using List = PhotoStudioDecoScrollContoller;
        return Indices(List::SortingList(List::AddData(type), type));
    }
};

TEST_F(DecorationCatalogue, ThePickerPutsNewsAndFreshGrantsFirst) {
    // News come first, then the rest, each group with the highest index in front. The rewards 3
    // and 7 are missing while they are not granted, and the only background is switched off.
    EXPECT_THAT(Picker(ThumbnailType::Decoration_2D), ElementsAre(4, 2, 5, 1));
    EXPECT_THAT(Picker(ThumbnailType::SpeechBubble), ElementsAre(9));
    EXPECT_THAT(Picker(ThumbnailType::BG), ElementsAre());

    SetNow("2027-03-02 11:00:00");
    LocalPurchaseInfoData& unlocks = Saves().PurchaseInfo();
    // Both rewards are now granted, 3 by login days and 7 by an advert as well. Item 3 sorts among
    // the news by its index, while 7 goes ahead of them all.
    for (const int index : {3, 7}) unlocks.AddFirstLoginCheckDayCountDecorationList(index);
    unlocks.AddADPurchaseDecorationItem(7);
    EXPECT_THAT(Picker(ThumbnailType::Decoration_2D), ElementsAre(7, 4, 3, 2, 5, 1));
    // Once its package is recorded, 7 loses the first place and sorts among the ordinary items, as
    // 7, 5, 1.
    unlocks.AddAdPackage(7, TimeUtility::GetCurrentTime(), {static_cast<int>(PurchasePartsType::UI)});
    EXPECT_THAT(Picker(ThumbnailType::Decoration_2D), ElementsAre(4, 3, 2, 7, 5, 1));
}

TEST_F(DecorationCatalogue, AnEmptyDownloadedTableLeavesTheListsToTheBuiltInOne) {
    Download({{"DecorationItem", Table({})}});
    using Catalogue = DecorationItemUtility;
    EXPECT_THAT(Indices(Catalogue::GetDecorationItemList()), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    // This list also puts the news first, but with rising indices within each group, unlike the
    // picker.
    EXPECT_THAT(Indices(Catalogue::GetDecorationItemInfoList({DecorationItemType::UI}, PurchaseType::Free, true)),
                ElementsAre(2, 4, 1, 5));
    EXPECT_TRUE(Catalogue::IsContainsNewItem(DecorationItemType::UI));
    // Item 6 is a background that is new until 2028, but being switched off it does not count.
    EXPECT_FALSE(Catalogue::IsContainsNewItem(DecorationItemType::BG));
    EXPECT_EQ(Catalogue::GetDecorationItemBuindleName(5), "Textures/DecorationItemUI/Spring");
}

}  // namespace
}  // namespace Lumo
