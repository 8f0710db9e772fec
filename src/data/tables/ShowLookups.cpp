/*
 * Answers lookups over the show, note, grade and fan rank tables that `CSVDataManager` holds, and
 * loads the thumbnails of shows and grades. A list function takes a vector of row pointers and
 * drops the unwanted ones from that vector, so the table keeps its rows. The grade for a fan count
 * is found by walking the grades upwards from number 1.
 */
#include "data/tables/ShowLookups.h"

#include <fmt/format.h>

#include "data/tables/CSVDataManager.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/Sprite.h"

namespace Lumo {

const ContentsListCSVData* ContentsListUtility::GetContentsData(int index) {
    return CSVDataManager::CONTENTS_INFO.Present().Find(index);
}

std::vector<const ContentsListCSVData*> ContentsListUtility::GetContentsDataList() {
    std::vector<const ContentsListCSVData*> shows = CSVDataManager::CONTENTS_INFO.Present().Rows();
    std::erase_if(shows, [](const ContentsListCSVData* show) { return show->IsView != 1; });
    return shows;
}

std::shared_ptr<Engine::Sprite> ContentsListUtility::GetContentsSprite(int index) {
    const ContentsListCSVData* show = GetContentsData(index);
    // An unknown index ends here, before the row's folder and file name are needed for the path.
    if (!show) return nullptr;
    return Engine::Resources().Load<Engine::Sprite>(
        fmt::format("Textures/ContentsThumbnail/{}/{}", show->ThumbnailFileFolder, show->ThumbnailFileName));
}

const CSVList<NoteTableCSVData>& NoteUtility::GetList() {
    return CSVDataManager::NOTE.Present();
}

std::vector<const NoteTableCSVData*> NoteUtility::GetNoteGroupData(int index) {
    std::vector<const NoteTableCSVData*> notes = GetList().Rows();
    // The remaining notes keep their table order, and a group without notes gives an empty vector.
    std::erase_if(notes, [index](const NoteTableCSVData* note) { return note->GroupIndex != index; });
    return notes;
}

const GradeCSVData* GradeUtility::CheckOpenGrade(int currentFanCount) {
    const auto* builtIn = CSVDataManager::GRADE_INFO.BuiltIn();
    // With no fans yet, grade 1 of the built-in table is the answer, and the downloaded table is
    // not consulted.
    if (currentFanCount == 0 && builtIn) return builtIn->Find(1);

    const auto& grades = GetDataList();
    // Grade 1 is the floor: it is returned even if its own minimum is above the fan count.
    const GradeCSVData* reached = grades.Find(1);
    // The walk stops at the first missing number or the first minimum above the count, so it
    // relies on gapless numbers and rising minimums. With minimums 0, 100 and 500, a count of 250
    // passes grades 1 and 2, stops at 3 and returns grade 2.
    for (int key = 1; const GradeCSVData* grade = grades.Find(key); ++key) {
        if (grade->MinFanCount > currentFanCount) break;
        reached = grade;
    }
    return reached;
}

const GradeCSVData* GradeUtility::GetGradeData(int index) {
    return CSVDataManager::GRADE_INFO.Find(index);
}

const CSVDictionary<int, GradeCSVData>& GradeUtility::GetDataList() {
    return CSVDataManager::GRADE_INFO.Filled();
}

std::shared_ptr<Engine::Sprite> GradeUtility::GetSprite(const std::string& imageName) {
    return Engine::Resources().Load<Engine::Sprite>("Textures/GradeThumbnail/" + imageName);
}

const CSVDictionary<int, FanRankCSVData>& FanRankUtility::GetFanRankList() {
    return CSVDataManager::FAN_RANKINFO.Present();
}

const FanRankCSVData* FanRankUtility::GetFanRankDataIndex(int index) {
    return CSVDataManager::FAN_RANKINFO.Find(index);
}

}  // namespace Lumo
