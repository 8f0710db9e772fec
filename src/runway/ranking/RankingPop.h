#pragma once

#include "core/Singletons.h"
#include "runway/ranking/FanRanking.h"
#include "ui/PopUp.h"

namespace Engine {
class TextField;
}

namespace Lumo {

class RankingScrollController;

/// The fan ranking of the gender that is being played, where the player also chooses a nickname.
class RankingPop : public SceneSingleton<RankingPop, PopUp> {
public:
    void OpenPop();
    void ClosePop() { Hide(); }
    void OnClickClose() { ClosePop(); }

    /// Renumbers and saves the ranking unseen. Says whether that calls for opening it, which it never does.
    bool CheckMyRank();
    static FanRanking::Entries FIrstLoadData(const FanRanking::Table& table) {
        return FanRanking::FIrstLoadData(table);
    }

    /// The pencil beside the nickname.
    void OnClickPancel();
    void OnValueChanged();
    /// A field that was left blank keeps the old nickname.
    void OnEndEdit();

private:
    Ref<TextField> _inputField;
    Ref<RankingScrollController> _rankingScroll;

    REFLECTED(RankingPop)
};

}  // namespace Lumo
