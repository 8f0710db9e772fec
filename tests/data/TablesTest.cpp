/*
 * Checks the CSV tables from parsing to the lookups built on them. Built-in tables are loaded
 * first and downloaded copies are laid over them; some of these serve at once, while late ones
 * wait for DeliverLateTables. Tests then read the manager's static tables or the utilities, mostly
 * by comparing row indices in order. The tables are shared state, so each step of a test builds on
 * the loads before it.
 */
#include <algorithm>
#include <iterator>

#include "data/TimeUtility.h"
#include "data/csv/CSVUtility.h"
#include "data/tables/ServiceLookups.h"
#include "data/tables/ShowLookups.h"
#include "platform/Files.h"
#include "tests/data/DataTest.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Manager = CSVDataManager;
using TablesTest = DataTest;

// The second line is a row of types, not data. Other tests put dashes there and load just as well.
const std::string PartsHead = "Index,Gender\nint,enum\n";
const std::string GradeHead = "Index,MinFanCount\nint,int\n";

// Keeps the order of the table, so ElementsAre on the result checks the order of the rows as well
// as which ones are there.
std::vector<int> Indices(const auto& table) {
    std::vector<int> indices;
    std::ranges::transform(table, std::back_inserter(indices), [](const auto* row) { return row->Index; });
    return indices;
}

/// A file that the game ships has rows, they parse, and it has a column for every member of its row.
template <class Row>
void ExpectShippedTable(const std::filesystem::path& file) {
    const std::string text = Testing::ReadFile(file);
    const std::string name = file.filename().string();
    // Catching the parse error turns it into a failure that names the file and lets the remaining
    // tables be checked too.
    try {
        EXPECT_FALSE(CSVUtility::DeserializeList<Row>(text)->Empty()) << name;
    } catch (const std::exception& error) {
        ADD_FAILURE() << name << ": " << error.what();
    }
    // The cells are views into text, which must outlive them. The check below goes one way: a
    // column in the file that the row type lacks is not reported.
    const std::vector<std::string_view> header = CSVCell::Split(std::string_view(text).substr(0, text.find('\n')));
    for (const auto& column : Row::Columns()) EXPECT_THAT(header, testing::Contains(column.Name)) << name;
}

// The baked tables, as the game ships them: the rows of the parts and the motions are written as the wardrobe and the
// motion clips are baked.
TEST_F(TablesTest, ShippedTablesFitTheirRows) {
    const auto baked = [](const char* name) { return Platform::Files::ProgramFolder() / "resources/CSVData" / name; };
    ExpectShippedTable<PartsCSVData>(baked("Parts.csv"));
    ExpectShippedTable<SkinColorCSVData>(baked("skincolor.csv"));
    ExpectShippedTable<AvatarAnimationCSVData>(baked("AvatarAnimation.csv"));
    ExpectShippedTable<DecorationItemCSVData>(baked("DecorationItem.csv"));
    ExpectShippedTable<PackageItemCSVData>(baked("PackageItem.csv"));
    ExpectShippedTable<LocalPushRewardCSVData>(baked("LocalPush.csv"));
    ExpectShippedTable<GradeCSVData>(baked("Grade.csv"));
    ExpectShippedTable<ContentsListCSVData>(baked("ContentsList.csv"));
    ExpectShippedTable<FanRankCSVData>(baked("FanRank.csv"));
    ExpectShippedTable<NoteTableCSVData>(baked("NoteTable.csv"));
    ExpectShippedTable<AppRecommendCSVData>(baked("AppRecommend.csv"));
    ExpectShippedTable<ADCountCSVData>(baked("ADCount.csv"));
    ExpectShippedTable<PreferenceCSVData>(std::filesystem::path(CORVANE_ASSETS) / "remote/PreferenceData.csv");
}

TEST_F(TablesTest, DerivedListsSplitByGenderAndKind) {
    // A part of gender None belongs to both lists and keeps its place in the file, so 3 comes
    // first in each. Item 8, of kind None, shows up in none of the three lists checked.
    LoadBuiltIn({{"Parts", PartsHead + "3,None\n1,Male\n2,Female"},
                 {"DecorationItem", "Index,DecorationItemType\n-,-\n9,UI\n8,None\n7,BG\n6,UI\n5,Speech_Bubble"}});
    EXPECT_TRUE(Manager::Instance().DefaultLoadedDone());
    EXPECT_THAT(Indices(Manager::PARTSINFO_MALE.Filled()), ElementsAre(3, 1));
    EXPECT_THAT(Indices(Manager::PARTSINFO_FEMALE.Filled()), ElementsAre(3, 2));
    EXPECT_THAT(Indices(Manager::UI_ITEMINFO.Present()), ElementsAre(9, 6));
    EXPECT_THAT(Indices(Manager::BG_ITEMINFO.Present()), ElementsAre(7));
    // Compares addresses: the derived list points to the same row and holds no copy.
    EXPECT_EQ(Manager::SPEECH_ITEMINFO.Find(5), Manager::DECORATIONITEMINFO.Find(5));
}

TEST_F(TablesTest, ReadersPreferTheDownloadedCopyByTheirRule) {
    LoadBuiltIn({{"Parts", PartsHead + "1,Male\n2,Male"}, {"skincolor", PartsHead + "10,None"}});
    Download({{"Parts", PartsHead + "2,Female"}});

    const PartsCSVData* kept = Manager::PARTSINFO.Find(2);
    EXPECT_EQ(kept->Gender, Gender::Female);
    // Find falls back to the built-in row when the download lacks the index, whereas Filled gives
    // the rows of the downloaded table alone.
    EXPECT_EQ(Manager::PARTSINFO.Find(1)->Gender, Gender::Male);
    EXPECT_THAT(Indices(Manager::PARTSINFO.Filled()), ElementsAre(2));
    EXPECT_FALSE(Manager::SKINCOLOR.Downloaded()) << "the bundle lacks it";
    EXPECT_THAT(Indices(Manager::SKINCOLOR.Present()), ElementsAre(10));
    EXPECT_THAT(Indices(Manager::SKINCOLOR.Filled()), ElementsAre(10));

    Download({{"Parts", PartsHead + "2,None"}});
    EXPECT_EQ(Manager::PARTSINFO.Find(2)->Gender, Gender::None);
    // A row pointer taken before a second download still reads its old values, so callers may hold
    // on to it.
    EXPECT_EQ(kept->Gender, Gender::Female);
}

TEST_F(TablesTest, LateTablesServeOnceTheyHaveArrivedAndEmptyOnesNever) {
    LoadBuiltIn(
        {{"Grade", GradeHead + "1,0\n2,100"}, {"ContentsList", "Index,IsView\n-,-\n1,1"}, {"FanRank", "Index\n-\n7"}});
    Download({{"Grade", GradeHead + "1,0\n2,500\n3,900"},
              {"ContentsList", "Index,IsView\n-,-\n2,1\n3,2"},
              {"FanRank", "Index\n-\n"}});
    // Loading counts as done before the late tables arrive. Until then the built-in rows answer,
    // so 100 fans reach grade 2 by the built-in limit of 100.
    EXPECT_TRUE(Manager::Instance().LoadedDone());
    EXPECT_THAT(Indices(ContentsListUtility::GetContentsDataList()), ElementsAre(1));
    EXPECT_EQ(GradeUtility::CheckOpenGrade(100)->Index, 2);

    DeliverLateTables();
    // Row 3 is left out because its IsView is 2, not 1. Row 1 is gone as well: this lookup does
    // not fall back to the built-in table.
    EXPECT_THAT(Indices(ContentsListUtility::GetContentsDataList()), ElementsAre(2));
    EXPECT_EQ(ContentsListUtility::GetContentsData(1), nullptr);
    // The grade is the last one whose minimum is reached: 499 stays in 1 and 500 opens 2. Below
    // the lowest minimum, as with -1, the first grade answers.
    for (const auto& [fans, grade] : {std::pair(-1, 1), {0, 1}, {499, 1}, {500, 2}, {99999, 3}}) {
        EXPECT_EQ(GradeUtility::CheckOpenGrade(fans)->Index, grade) << fans;
    }
    // The downloaded table arrived without rows, so the built-in one goes on serving.
    EXPECT_THAT(Indices(Manager::FAN_RANKINFO.Present()), ElementsAre(7));
}

TEST_F(TablesTest, FaultyDownloadsLeaveTheBuiltInTablesServing) {
    const std::string noteHead = "GroupIndex,NoteType\n-,-\n";
    LoadBuiltIn({{"Parts", PartsHead + "1,Male"}, {"NoteTable", noteHead + "1,Heart"}});

    Download({}, false);
    DeliverLateTables();
    EXPECT_EQ(NoteUtility::GetNoteGroupData(1).size(), 1u);

    // One bad cell rejects its whole table: Robot also drops the good row 5. The sound skincolor
    // table of the same download is still taken, and the console gets one message for each
    // rejected table.
    Download({{"Parts", PartsHead + "5,Male\n6,Robot"},
              {"skincolor", PartsHead + "10,None"},
              {"NoteTable", noteHead + "2,Heart\n2,Kite"}});
    DeliverLateTables();
    EXPECT_THAT(Indices(Manager::PARTSINFO.Present()), ElementsAre(1));
    EXPECT_THAT(Indices(Manager::PARTSINFO_MALE.Present()), ElementsAre(1));
    EXPECT_THAT(Indices(Manager::SKINCOLOR_MALE.Present()), ElementsAre(10));
    EXPECT_EQ(NoteUtility::GetNoteGroupData(1).size(), 1u);
    EXPECT_THAT(console, ElementsAre(HasSubstr("Parts.csv"), HasSubstr("NoteTable.csv")));
}

TEST_F(TablesTest, AFaultyBuiltInTableIsNamed) {
    EXPECT_THAT(([&] {
                    // A repeated index is an error in a built-in table, and here it reaches the
                    // caller instead of the console.
                    LoadBuiltIn({{"Grade", GradeHead + "1,0\n1,0"}});
                }),
                testing::ThrowsMessage<DataParserException>(HasSubstr("CSVData/Grade")));
    EXPECT_FALSE(Manager::Instance().DefaultLoadedDone());
}

TEST_F(TablesTest, RowWindowsAreJudgedAgainstTheStartOfTheRun) {
    LoadBuiltIn({{"Parts",
                  "Index,IsView,ViewDateTime,NewEndDateTime\n-,-,-,-\n1,1\n2,1,2027-03-01 10:00,2028-01-01\n"
                  "3,0,2027-03-01 09:59,2027-03-01 10:01\n4,1,,2027-03-01 10:00"}});
    // InitTime must come before SetNow, as it fixes the moment that the windows are judged by. By
    // the later clock row 2 would already be shown and row 3 would no longer be new.
    TimeUtility::InitTime();
    SetNow("2027-03-02 10:00:00");
    std::vector<std::pair<bool, bool>> shownAndNew;
    for (const PartsCSVData* row : Manager::PARTSINFO.Present()) shownAndNew.emplace_back(row->IsView(), row->IsNew());
    EXPECT_EQ(shownAndNew, (decltype(shownAndNew){{true, false}, {false, false}, {false, true}, {true, false}}));
}

TEST_F(TablesTest, RemindersFindTheirTimes) {
    LoadBuiltIn({{"LocalPush",
                  "Index,LocalPushType,LocalPushDateTime,FirstLoginCheckDayCount,FirstLoginPushTime,"
                  "LastLoginCheckDayCount,LastLoginPushTime\n-,-,-,-,-,-,-\n1,DateTIme,2027-12-24 12:00\n"
                  "2,FirstLoginDayCheck,,2,9:15\n3,LastLoginDayCheck,,0,,3,2000-01-01 18:30:00"}});
    Saves().LoadOffLineData();
    // Stamped before the clock moves on, so the first day stays March 1 and row 2, two days later
    // at 9:15, falls on March 3.
    Saves().StampFirstRun();
    SetNow("2027-03-30 23:00:00");
    EXPECT_EQ(LocalPushRewardUtility::GetLocalPushRewardData(1)->LocalPushTime(), DateTime(2027, 12, 24, 12));
    EXPECT_EQ(LocalPushRewardUtility::GetLocalPushRewardData(2)->LocalPushTime(), DateTime(2027, 3, 3, 9, 15));
    // Counted from the moved clock: March 30 plus three days is April 2. Of the stored date and
    // time just the 18:30 is used.
    EXPECT_EQ(LocalPushRewardUtility::GetLocalPushRewardData(3)->LocalPushTime(), DateTime(2027, 4, 2, 18, 30));
}

}  // namespace
}  // namespace Lumo
