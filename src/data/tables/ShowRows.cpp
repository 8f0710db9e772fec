/*
 * Pairs the column names of the show, note, grade and fan rank tables with the members that hold
 * their values. The quoted names belong to the tables, so a member can be renamed here freely
 * while its string has to stay in step with the table. Tables that are looked up by number mark
 * `Index` as their primary key.
 */
#include "data/tables/ShowRows.h"

#include "data/TimeUtility.h"
#include "data/csv/CSVColumnAttribute.h"

namespace Lumo {

CSVColumns<ContentsListCSVData> ContentsListCSVData::Columns() {
    // `Index` is the number by which `ContentsListUtility::GetContentsData` finds a show, so it
    // has to be the primary key.
    return {
        {"Index", &ContentsListCSVData::Index, {.PrimaryKey = true}},
        {"ListPosition", &ContentsListCSVData::ListPosition},
        {"IsView", &ContentsListCSVData::IsView},
        {"PurchaseType", &ContentsListCSVData::PurchaseType},
        {"FreeReuseTime", &ContentsListCSVData::FreeReuseTime},
        {"ADReuseTime", &ContentsListCSVData::ADReuseTime},
        {"RecommendPartsIndexList", &ContentsListCSVData::RecommendPartsIndexList},
        {"BasicsFanReward", &ContentsListCSVData::BasicsFanReward},
        {"NoteTableGroupIndex", &ContentsListCSVData::NoteTableGroupIndex},
        {"ContentsNameCode", &ContentsListCSVData::ContentsNameCode},
        {"ThumbnailFileFolder", &ContentsListCSVData::ThumbnailFileFolder},
        {"ThumbnailFileName", &ContentsListCSVData::ThumbnailFileName},
    };
}

// No column is a primary key, because all the notes of one show share a `GroupIndex`. The table is
// therefore kept as a list, and `NoteUtility::GetNoteGroupData` filters it by group.
CSVColumns<NoteTableCSVData> NoteTableCSVData::Columns() {
    return {
        {"GroupIndex", &NoteTableCSVData::GroupIndex},         {"NoteIndex", &NoteTableCSVData::NoteIndex},
        {"NoteCreateTime", &NoteTableCSVData::NoteCreateTime}, {"NotePosition", &NoteTableCSVData::NotePosition},
        {"NoteHeight", &NoteTableCSVData::NoteHeight},         {"NoteType", &NoteTableCSVData::NoteType},
    };
}

// `GradeUtility::CheckOpenGrade` counts through this key from 1, so it depends on the numbers in
// `Index` and not on the order of the rows.
CSVColumns<GradeCSVData> GradeCSVData::Columns() {
    return {
        {"Index", &GradeCSVData::Index, {.PrimaryKey = true}},
        {"GradeLanguageKey", &GradeCSVData::GradeLanguageKey},
        {"GradeLanguageColorKey", &GradeCSVData::GradeLanguageColorKey},
        {"GradeImageName", &GradeCSVData::GradeImageName},
        {"GradeImageNumberName", &GradeCSVData::GradeImageNumberName},
        {"MinFanCount", &GradeCSVData::MinFanCount},
        {"MaxFanCount", &GradeCSVData::MaxFanCount},
        {"GradeWeight", &GradeCSVData::GradeWeight},
    };
}

CSVColumns<FanRankCSVData> FanRankCSVData::Columns() {
    return {
        {"Index", &FanRankCSVData::Index, {.PrimaryKey = true}},
        {"IsView", &FanRankCSVData::IsView},
        {"FirstLoginCheckDayCount", &FanRankCSVData::FirstLoginCheckDayCount},
        {"StartFan", &FanRankCSVData::StartFan},
        {"ReckoningPopupTime", &FanRankCSVData::ReckoningPopupTime},
        {"FanSeed", &FanRankCSVData::FanSeed},
        {"FrandomNumber_fr", &FanRankCSVData::FrandomNumber_fr},
        {"FrandomNumber_to", &FanRankCSVData::FrandomNumber_to},
        {"ListNicknameLanguageKey", &FanRankCSVData::ListNicknameLanguageKey},
    };
}

// The row supplies only its day count, and `TimeUtility` decides. The result is not stored, so
// each call asks anew and a rival can join while the game is running.
bool FanRankCSVData::IsActiveItem() const {
    return TimeUtility::GetFristLoginAddItemTime(FirstLoginCheckDayCount);
}

}  // namespace Lumo
