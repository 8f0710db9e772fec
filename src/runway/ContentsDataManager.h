#pragma once

#include <optional>
#include <vector>

#include "core/Singletons.h"
#include "data/Enumerations.h"

namespace Lumo {

struct ContentsListCSVData;

/// Carries the chosen show from the hub to the runway, and its outcome back. Nothing of it is saved.
class ContentsDataManager : public PersistentSingleton<ContentsDataManager> {
public:
    struct ContentsData {
        int ContentsIndex = 0;
        int NoteGroupIndex = 0;
        std::vector<int> RecommendPartsIndexList;
        Lumo::Gender Gender{};
    };

    /// Without a row, the chosen show has only zero values.
    void SetData(const ContentsListCSVData* row, Gender gender);
    /// Nothing until a show is chosen.
    const std::optional<ContentsData>& ContentsInGameData() const { return _contentsInGameData; }

    /// The last show added fans, and the hub has yet to celebrate them.
    bool IsAddFan() const { return _isAddFan; }
    void SetIsAddFan(bool isAddFan) { _isAddFan = isAddFan; }
    int AddFanCount() const { return _addFanCount; }
    void SetAddFanCount(int count) { _addFanCount = count; }

    /// The grade and the fans before the show. A grade of 0 reads as 1.
    int PrevGradeIndex() const { return _prevGradeIndex == 0 ? 1 : _prevGradeIndex; }
    void SetPrevGradeIndex(int index) { _prevGradeIndex = index; }
    int PrevFanCount() const { return _prevFanCount; }
    void SetPrevFanCount(int count) { _prevFanCount = count; }

private:
    std::optional<ContentsData> _contentsInGameData;
    bool _isAddFan = false;
    int _addFanCount = 0;
    int _prevGradeIndex = 0;
    int _prevFanCount = 0;

    REFLECTED(ContentsDataManager)
};

}  // namespace Lumo
