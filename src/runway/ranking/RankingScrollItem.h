#pragma once

#include <array>

#include "runway/ranking/FanRanking.h"
#include "ui/lists/TableViewCell.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Lumo {

/// One row of the fan ranking. Showing it has effects: a rival whose time has come grows, and the player's rank
/// becomes the one that the next arrow compares with.
class RankingScrollItem : public TableViewCell<FanRanking::Entry> {
public:
    void UpdateContent(const FanRanking::Entry& itemData) override;
    void UpdateUI();
    /// The fans that the rival gains by one growth.
    int UpdateUserInfo() const;
    /// Starts the wait for this gender's next growth.
    void UpdateOfflineDataFanPopupTime() const;

private:
    void ShowRank() const;
    void ShowPlayer() const;
    void ShowRival() const;
    void GrowWhenDue() const;

    Ref<Node> _bg;
    /// What sets the player's row apart.
    Ref<Node> _myFrame;
    Ref<Image> _rankingImge, _rankArrow;
    Ref<Text> _rankingText, _fanCountText, _nickNameText;
    /// The medals of the first three.
    std::array<std::shared_ptr<Sprite>, 3> _rankSprite;
    /// Up, same, down.
    std::array<std::shared_ptr<Sprite>, 3> _markSprite;
    /// The player's row grows from this scale after a climb.
    float _climbScale = 1;

    FanRanking::Entry _curData;
    /// Null for the player.
    const FanRankCSVData* _curTableData = nullptr;
    Gender _gender{};

    REFLECTED(RankingScrollItem)
};

}  // namespace Lumo
