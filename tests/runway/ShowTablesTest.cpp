/*
 * Checks the shipped show, note, grade, rival and parts tables against what the game needs from
 * them, so a bad row fails here and not during play. The tests walk the rows through the same
 * lookup classes as the game, and SCOPED_TRACE puts the row's index into a failure. The last one
 * checks how ShowPoints adds up an outfit.
 */
#include <set>

#include "avatar/catalogue/PartsUtility.h"
#include "data/tables/ShowLookups.h"
#include "data/text/LanguageUtility.h"
#include "runway/show/ShowPoints.h"
#include "tests/support/ToolkitStage.h"

namespace Lumo {
namespace {

using ShowTablesTest = Testing::ToolkitStage;

// Limits that the note tables have to respect; times are whole seconds.
constexpr int Lanes = 4, NotePool = 10, FlightSeconds = 2, WalkSeconds = 16;

// A key without a text comes back as itself, which is how a missing translation is recognised.
bool HasText(const std::string& key) {
    return LanguageUtility::GetDescription(key) != key;
}

TEST_F(ShowTablesTest, EveryShowHasItsPictureNameAndItemsAndMoreNotesThanTheLast) {
    size_t notesBefore = 0;
    for (const ContentsListCSVData* show : ContentsListUtility::GetContentsDataList()) {
        SCOPED_TRACE(show->Index);
        EXPECT_TRUE(ContentsListUtility::GetContentsSprite(show->Index));
        EXPECT_TRUE(HasText(show->ContentsNameCode));
        for (const int item : show->RecommendPartsIndexList) EXPECT_TRUE(PartsUtility::GetPartsInfo(item)) << item;
        const size_t notes = NoteUtility::GetNoteGroupData(show->NoteTableGroupIndex).size();
        // The exchange hands over the last show's count while storing this one. As it starts at 0,
        // the first show needs at least one note.
        EXPECT_GT(notes, std::exchange(notesBefore, notes));
    }
}

TEST_F(ShowTablesTest, EveryNoteGroupFitsTheGuideThePoolAndTheWalk) {
    for (const ContentsListCSVData* show : ContentsListUtility::GetContentsDataList()) {
        SCOPED_TRACE(show->Index);
        const auto notes = NoteUtility::GetNoteGroupData(show->NoteTableGroupIndex);
        std::set<std::pair<int, int>> taken;
        for (int i = 0; i < std::ssize(notes); ++i) {
            const int time = notes[i]->NoteCreateTime, lane = notes[i]->NotePosition;
            EXPECT_EQ(notes[i]->NoteIndex, i + 1);
            // The set refuses a pair it already holds, so two notes at the same second in the same
            // lane fail.
            EXPECT_TRUE(lane >= 1 && lane <= Lanes && taken.emplace(time, lane).second) << i;
            // The latest start is second 14, as 14 + 2 = 16.
            EXPECT_LE(time + FlightSeconds, WalkSeconds);
            // The guided notes come singly, and the fourth, which ends the guide, after the third has been tapped.
            if (i > 0) EXPECT_GE(time - notes[i - 1]->NoteCreateTime, i < 3 ? 1 : i == 3 ? 2 : 0) << i;
            // Note i takes the place of note i - 10, which must have finished its flight. If that
            // one started at second 0, second 3 is the earliest.
            if (i >= NotePool) EXPECT_GT(time - notes[i - NotePool]->NoteCreateTime, FlightSeconds) << i;
        }
    }
}

TEST_F(ShowTablesTest, GradesFollowEachOtherAndTwoShowsWithoutATapReachTheSecond) {
    for (const GradeCSVData* grade : GradeUtility::GetDataList()) {
        SCOPED_TRACE(grade->Index);
        EXPECT_TRUE(GradeUtility::GetSprite(grade->GradeImageName) &&
                    GradeUtility::GetSprite(grade->GradeImageNumberName));
        EXPECT_TRUE(HasText(grade->GradeLanguageKey) && HasText(grade->GradeLanguageColorKey));
        // The last grade has no successor, and the check is skipped for it.
        if (const auto* next = GradeUtility::GetGradeData(grade->Index + 1))
            EXPECT_EQ(grade->MaxFanCount, next->MinFanCount);
    }
    for (const FanRankCSVData* rival : FanRankUtility::GetFanRankList())
        EXPECT_TRUE(HasText(rival->ListNicknameLanguageKey)) << rival->Index;

    // The least a show can bring: its basic reward and 14 items at 10, the pay of a free item in
    // the next test.
    const int plainOutfit = 14 * 10, leastShow = ContentsListUtility::GetContentsData(1)->BasicsFanReward + plainOutfit;
    EXPECT_GE(2 * leastShow, GradeUtility::GetGradeData(2)->MinFanCount);
    EXPECT_GT(leastShow, FanRankUtility::GetFanRankDataIndex(1)->StartFan);
}

TEST_F(ShowTablesTest, AnOutfitPaysByHowItsItemsAreObtainedAndForEachRecommendation) {
    // Gives the first item obtained in that way, or 0 if the table has none.
    const auto anItem = [](PurchaseType type) {
        for (const PartsCSVData* item : PartsUtility::GetPartsInfoList())
            if (item->PurchaseType == type) return item->Index;
        return 0;
    };
    const int free = anItem(PurchaseType::Free), unknown = 7;
    const std::vector<int> worn{free, anItem(PurchaseType::AD), anItem(PurchaseType::Package), unknown};
    // The unknown index adds nothing, and without a show no recommendation counts.
    EXPECT_EQ(ShowPoints::ForOutfit(worn, nullptr), 10 + 30 + 50);
    const ContentsListCSVData show{.RecommendPartsIndexList = {free, free, 8}};
    // Each entry in the list pays by itself: the free item is listed twice and gives 2 * 50, while
    // 8 is not worn and gives nothing.
    EXPECT_EQ(ShowPoints::ForOutfit(worn, &show), 90 + 2 * 50);
}

}  // namespace
}  // namespace Lumo
