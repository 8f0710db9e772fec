#pragma once

#include <utility>

#include "runway/ranking/FanRanking.h"
#include "ui/lists/TableViewController.h"

namespace Engine {
class Text;
}

namespace Lumo {

/// The rows of the fan ranking, and the player's own line that stays in view.
class RankingScrollController : public TableViewController<FanRanking::Entry> {
public:
    /// Builds and saves the ranking, and shows it with the player's row in the middle.
    void LoadData();
    void UpdateMyRank();

    /// The rivals of a first opening, and those whose day has come.
    static FanRanking::Entries FIrstLoadData(const FanRanking::Table& fanRankTableData) {
        return FanRanking::FIrstLoadData(fanRankTableData);
    }
    static FanRanking::Entries AddFirstLoginDayList(const FanRanking::Table& fanRankTableData) {
        return FanRanking::AddFirstLoginDayList(fanRankTableData);
    }
    static FanRanking::Entries RemoveOverlapData(const FanRanking::Entries& originList, FanRanking::Entries addList) {
        return FanRanking::RemoveOverlapData(originList, std::move(addList));
    }

protected:
    float CellHeightAtIndex(int) const override { return _baseHeight; }

private:
    float _baseHeight = 100;
    Ref<Text> _myNickNameText, _myRankText, _myFanCountText;

    int _myRank = 0;
    FanRanking::Entry _myData;

    REFLECTED(RankingScrollController)
};

}  // namespace Lumo
