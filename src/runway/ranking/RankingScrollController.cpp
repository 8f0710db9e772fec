/*
 * Fetches the ranked league and shows it as rows, with the player's entry copied for the separate
 * line.
 */
#include "runway/ranking/RankingScrollController.h"

#include "avatar/MainSceneAvatarController.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {

DESCRIBE(RankingScrollController, TableViewControllerBase) {
    MEMBERS(_baseHeight, _myNickNameText, _myRankText, _myFanCountText);
}

void RankingScrollController::LoadData() {
    _tableData = FanRanking::Build(MainSceneAvatarController::Instance()->CurrentGender());
    // `Build` puts the player in the league and keeps that entry in its result, so the pointer is
    // not null here.
    _myData = *FanRanking::FindPlayer(_tableData);
    _myRank = _myData.ranking;
    UpdateMyRank();
    UpdateContents();
    // Ranks start at 1 and rows at 0: rank 1 is row 0.
    SortingCellAt(SortingCellType::Middle, _myRank - 1);
}

void RankingScrollController::UpdateMyRank() {
    _myFanCountText->SetText(std::to_string(_myData.fanCount));
    _myNickNameText->SetText(OffLineDataManager::Instance().UserInfo().NickName());
    _myRankText->SetText(std::to_string(_myRank));
}

}  // namespace Lumo
