#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/tables/ShowRows.h"

namespace Engine {
struct Sprite;
}

namespace Lumo {

/// The fashion shows. Once the downloaded table exists it alone is read.
struct ContentsListUtility {
    /// Null when there is none.
    static const ContentsListCSVData* GetContentsData(int index);
    /// The listed shows, in table order.
    static std::vector<const ContentsListCSVData*> GetContentsDataList();
    static std::shared_ptr<Engine::Sprite> GetContentsSprite(int index);
};

/// The notes of the shows. Once the downloaded table exists it alone is read.
struct NoteUtility {
    static const CSVList<NoteTableCSVData>& GetList();
    static std::vector<const NoteTableCSVData*> GetNoteGroupData(int index);
};

/// The grades. The built-in table also serves while the downloaded one is empty.
struct GradeUtility {
    /// The grade reached with that many fans; null only when there are no grades.
    static const GradeCSVData* CheckOpenGrade(int currentFanCount);
    static const GradeCSVData* GetGradeData(int index);
    static const CSVDictionary<int, GradeCSVData>& GetDataList();
    static std::shared_ptr<Engine::Sprite> GetSprite(const std::string& imageName);
};

/// The rivals of the fan ranking.
struct FanRankUtility {
    static const CSVDictionary<int, FanRankCSVData>& GetFanRankList();
    static const FanRankCSVData* GetFanRankDataIndex(int index);
};

}  // namespace Lumo
