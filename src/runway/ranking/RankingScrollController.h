#pragma once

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

protected:
    float CellHeightAtIndex(int) const override { return _baseHeight; }

private:
    float _baseHeight = 100;
    Ref<Text> _myNickNameText, _myRankText, _myFanCountText;

    FanRanking::Entry _myData;

    REFLECTED(RankingScrollController)
};

}  // namespace Lumo
