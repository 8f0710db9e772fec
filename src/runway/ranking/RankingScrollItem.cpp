/*
 * Draws one ranking row and updates the user record while doing so. `UpdateContent` stores the
 * entry, the gender and the rival's table row, and `UpdateUI` then resets the row, shows the rank
 * and branches to the player or the rival. The player's branch compares with the last shown rank
 * and replaces it; the rival's branch may add fans before it reads the count.
 */
#include "runway/ranking/RankingScrollItem.h"

#include "avatar/MainSceneAvatarController.h"
#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/saves/RecordLists.h"
#include "data/tables/ShowLookups.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {
namespace {

constexpr float ClimbSeconds = 0.5f;

LocalUserInfoData& User() {
    return OffLineDataManager::Instance().UserInfo();
}

void ShowPicture(Image& image, std::shared_ptr<Sprite> sprite) {
    image.SetSprite(std::move(sprite));
    image.SizeToSprite();
}

}  // namespace

DESCRIBE(RankingScrollItem, CommonBehaviour) {
    MEMBERS(_bg, _myFrame, _rankingImge, _rankArrow, _rankingText, _fanCountText, _nickNameText, _rankSprite,
            _markSprite, _climbScale);
}

void RankingScrollItem::UpdateContent(const FanRanking::Entry& itemData) {
    _curData = itemData;
    _gender = MainSceneAvatarController::Instance()->CurrentGender();
    // Also null for a rival whose table row is not found; then neither the player's nor the
    // rival's branch runs, and name and count are left alone.
    _curTableData = itemData.isMe ? nullptr : FanRankUtility::GetFanRankDataIndex(itemData.tableIndex);
    UpdateUI();
}

void RankingScrollItem::UpdateUI() {
    // An earlier entry in this cell may have left a climb running, so the tween is cancelled and
    // the scale restored first.
    Tweens::Cancel(*_bg);
    _bg->SetLocalScale(Vec3(1));
    _myFrame->SetActive(_curData.isMe);
    _rankArrow->SetEnabled(_curData.isMe);
    ShowRank();
    if (_curData.isMe) ShowPlayer();
    if (_curTableData) ShowRival();
}

void RankingScrollItem::ShowRank() const {
    // Rank 1 takes sprite 0 and rank 3 sprite 2. Rank 4 and beyond, or an unranked -1, show the
    // number instead.
    const bool hasMedal = _curData.ranking >= 1 && _curData.ranking <= std::ssize(_rankSprite);
    _rankingImge->SetEnabled(hasMedal);
    if (hasMedal) ShowPicture(*_rankingImge, _rankSprite[_curData.ranking - 1]);
    _rankingText->SetEnabled(!hasMedal);
    _rankingText->SetText(std::to_string(_curData.ranking));
}

void RankingScrollItem::ShowPlayer() const {
    _fanCountText->SetText(std::to_string(User().GetFanCount(_gender)));
    _nickNameText->SetText(User().NickName() + LanguageUtility::GetDescription("MAIN_RANKING_NICKNAME_YOU"));

    const bool isFemale = _gender == Gender::Female;
    const int rank = _curData.ranking, before = isFemale ? User().PrevFemaleRank() : User().PrevMaleRank();
    // A smaller rank is better: going from 5 to 3 plays the climb and picks the first arrow.
    if (rank < before) Tweens::Scale(*_bg, Vec3(1), ClimbSeconds).SetFrom(Vec3(_climbScale)).SetEase(Ease::InOutExpo);
    ShowPicture(*_rankArrow, _markSprite[rank < before ? 0 : rank == before ? 1 : 2]);
    // Must come after the comparison. Showing the same rank again then counts as unchanged, so the
    // climb does not replay.
    isFemale ? User().SetPrevFemaleRank(rank) : User().SetPrevMaleRank(rank);
}

void RankingScrollItem::ShowRival() const {
    // Has to run before the stored count is read, so that this drawing already shows the new fans.
    GrowWhenDue();
    _nickNameText->SetText(LanguageUtility::GetDescription(_curTableData->ListNicknameLanguageKey));
    // From the record, because the rival may have grown since the list was built.
    const FanRanking::Entry* stored =
        RecordLists::Find(User().FanCountDataList(_gender), &FanRanking::Entry::tableIndex, _curData.tableIndex);
    _fanCountText->SetText(std::to_string(stored ? stored->fanCount : _curData.fanCount));
}

void RankingScrollItem::GrowWhenDue() const {
    const DateTime last = _gender == Gender::Female ? User().UpdateFemaleFanPopup() : User().UpdateMaleFanPopup();
    // The time belongs to the gender, not to one rival, so a growth restarts the wait for the
    // other rivals too. A wait of exactly the given minutes is not yet over.
    if (TimeUtility::GetCurrentTime() - last <= TimeSpan::FromMinutes(_curTableData->ReckoningPopupTime)) return;
    const std::string name = LanguageUtility::GetDescription(_curTableData->ListNicknameLanguageKey);
    User().UpdateFanCount(_gender, name, UpdateUserInfo(), _curTableData->Index);
    UpdateOfflineDataFanPopupTime();
}

int RankingScrollItem::UpdateUserInfo() const {
    // The 64-bit factor keeps the product from overflowing an `int` before the clamp. The factor
    // counts in tenths: a seed of 250 and a factor of 12 give 300.
    const int64_t factor = Random::Range(_curTableData->FrandomNumber_fr, _curTableData->FrandomNumber_to);
    return static_cast<int>(std::clamp<int64_t>(_curTableData->FanSeed * factor / 10, INT_MIN, INT_MAX));
}

void RankingScrollItem::UpdateOfflineDataFanPopupTime() const {
    const DateTime now = TimeUtility::GetCurrentTime();
    _gender == Gender::Female ? User().SetUpdateFemaleFanPopup(now) : User().SetUpdateMaleFanPopup(now);
}

}  // namespace Lumo
