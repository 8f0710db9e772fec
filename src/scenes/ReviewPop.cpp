/*
 * Counts three kinds of use in the saved user record and opens the rating prompt when one reaches
 * its threshold. Opening also sets a saved flag that stops further counting, and closing by the
 * button clears it again.
 */
#include "scenes/ReviewPop.h"

#include "data/ConstantUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/reflect/Describe.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

LocalUserInfoData& User() {
    return OffLineDataManager::Instance().UserInfo();
}

// Points into the saved record, so a change through it is kept by the next save. Null stands for a
// kind that is not counted.
int* CounterOf(ReviewPopCheckState kind) {
    LocalUserInfoData::ReviewCheckValue& counts = User().ReviewCheckValueInfo;
    switch (kind) {
        case ReviewPopCheckState::ChangeCodi: return &counts.ChangeCodiCount;
        case ReviewPopCheckState::ScreenShot: return &counts.ScreenShotCount;
        case ReviewPopCheckState::CharacterSave: return &counts.CharacterSaveCount;
        default: return nullptr;
    }
}

int ThresholdOf(ReviewPopCheckState kind) {
    return kind == ReviewPopCheckState::CharacterSave ? 3 : 5;
}

}  // namespace

DESCRIBE(ReviewPop, PopUp) {
    MEMBERS(OnClickReview, OnClickClose);
}

void ReviewPop::CheckReviewPop(ReviewPopCheckState kind) {
    if (User().IsViewReviewPop) return;
    // Remembered for OnClickClose, which has to know whose count to reset.
    _currentKind = kind;
    int* counter = CounterOf(kind);
    // The count rises even when no prompt exists in the scene. It then stays at or above its
    // threshold, so the next use with a prompt present opens it.
    if (counter && ++*counter >= ThresholdOf(kind) && Instance()) {
        Instance()->OpenePop();
        User().IsViewReviewPop = true;
    }
    OffLineDataManager::Instance().SaveUserInfoData();
}

void ReviewPop::OnClickReview() {
    Platform::Device::Current().launcher->OpenLink(ConstantUtility::Market_URL());
    Hide();
}

void ReviewPop::OnClickClose() {
    // From 0 it takes three more character saves, or five more of another counted kind, before the
    // prompt returns.
    if (int* counter = CounterOf(_currentKind)) *counter = 0;
    User().IsViewReviewPop = false;
    OffLineDataManager::Instance().SaveUserInfoData();
    Hide();
}

}  // namespace Lumo
