/*
 * Opens the ranking list and takes the player's nickname. A finished edit goes to the user record,
 * and the open list is rebuilt from there.
 */
#include "runway/ranking/RankingPop.h"

#include "avatar/MainSceneAvatarController.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/graphics/Text.h"
#include "runway/ranking/RankingScrollController.h"

namespace Lumo {

DESCRIBE(RankingPop, PopUp) {
    MEMBERS(_inputField, _rankingScroll, OnClickClose, OnClickPancel, OnValueChanged, OnEndEdit);
}

void RankingPop::OpenPop() {
    ShowAtOnce();
    _rankingScroll->LoadData();
}

bool RankingPop::CheckMyRank() {
    FanRanking::Renumber(MainSceneAvatarController::Instance()->CurrentGender());
    return false;
}

void RankingPop::OnClickPancel() {
    _inputField->Focus();
}

void RankingPop::OnValueChanged() {
    _inputField->Label()->SetEnabled(true);
}

void RankingPop::OnEndEdit() {
    const std::string typed = _inputField->GetText();
    // The empty field shows its placeholder, which is the stored nickname.
    _inputField->SetText("");
    // An empty text or one of spaces alone is dropped. Other input is stored as typed, with its
    // outer spaces.
    if (typed.find_first_not_of(' ') == std::string::npos) return;
    OffLineDataManager::Instance().UserInfo().SetNickName(typed);
    // The nickname stands in the player's row and in the separate line, and `LoadData` refreshes
    // both.
    if (IsOpen()) _rankingScroll->LoadData();
}

}  // namespace Lumo
