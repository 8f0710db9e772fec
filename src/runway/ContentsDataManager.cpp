/*
 * Fills the chosen show by copying values from its table row, so later readers do not need the
 * row.
 */
#include "runway/ContentsDataManager.h"

#include "data/tables/ShowRows.h"
#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(ContentsDataManager, CommonBehaviour) {}

// A null row still counts as a choice: the optional then holds zeros and the gender's default.
void ContentsDataManager::SetData(const ContentsListCSVData* row, Gender gender) {
    _contentsInGameData =
        row ? ContentsData{row->Index, row->NoteTableGroupIndex, row->RecommendPartsIndexList, gender} : ContentsData{};
}

}  // namespace Lumo
