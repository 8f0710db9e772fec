#pragma once

#include <string>
#include <vector>

#include "data/Enumerations.h"
#include "data/csv/CSVTable.h"

namespace Lumo {

/// A fashion show.
struct ContentsListCSVData {
    static CSVColumns<ContentsListCSVData> Columns();

    int Index = 0;
    int ListPosition = 0;
    /// The show is listed when this is exactly 1.
    int IsView = 0;
    /// Free is the play button's show, with the short cool-down; AD has the long one.
    Lumo::PurchaseType PurchaseType{};
    int FreeReuseTime = 0;
    int ADReuseTime = 0;
    std::vector<int> RecommendPartsIndexList;
    int BasicsFanReward = 0;
    int NoteTableGroupIndex = 0;
    std::string ContentsNameCode;
    std::string ThumbnailFileFolder;
    std::string ThumbnailFileName;
};

/// One note of a show.
struct NoteTableCSVData {
    static CSVColumns<NoteTableCSVData> Columns();

    int GroupIndex = 0;
    /// Its number within the group.
    int NoteIndex = 0;
    /// Seconds from the start of the walk.
    int NoteCreateTime = 0;
    /// The lane, from 1.
    int NotePosition = 0;
    int NoteHeight = 0;
    NoteTypeEnum NoteType{};
};

/// A grade. They are numbered from 1 without gaps, by rising fan count.
struct GradeCSVData {
    static CSVColumns<GradeCSVData> Columns();

    int Index = 0;
    std::string GradeLanguageKey;
    /// The name as the list of grades shows it.
    std::string GradeLanguageColorKey;
    std::string GradeImageName;
    std::string GradeImageNumberName;
    int MinFanCount = 0;
    /// The end of the grade's gauge.
    int MaxFanCount = 0;
    int GradeWeight = 0;
};

/// A rival of the fan ranking.
struct FanRankCSVData {
    static CSVColumns<FanRankCSVData> Columns();

    /// The day on which the rival joins has come.
    bool IsActiveItem() const;

    int Index = 0;
    /// The rival is in the first list when this is exactly 1.
    int IsView = 0;
    int FirstLoginCheckDayCount = 0;
    int StartFan = 0;
    /// Minutes between two growths.
    int ReckoningPopupTime = 0;
    /// A growth is a tenth of this, times a number from `FrandomNumber_fr` up to but not including `FrandomNumber_to`.
    int FanSeed = 0;
    int FrandomNumber_fr = 0;
    int FrandomNumber_to = 0;
    std::string ListNicknameLanguageKey;
};

}  // namespace Lumo
