/*
 * Runs the sheet of saved characters, which differs by page. On the main page a tapped cell stores
 * its character here as the one being tried on, and closing the sheet compares it with the main
 * avatar and may ask whether to keep it. In the dress room closing asks nothing and brings the
 * room's panels back. `LoadData` sets the mode that `OnClickSlotClose` later relies on.
 */
#include "avatar/characters/CharacterSoltScrollController.h"

#include "avatar/MainSceneAvatarController.h"
#include "avatar/dress_room/DressRoomMenuScene.h"
#include "core/CommonUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/text/LanguageUtility.h"
#include "engine/reflect/Describe.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {
namespace {

constexpr size_t CellsPerRow = 4;

LocalCharacter& MainAvatar() {
    return OffLineDataManager::Instance().CharacterInfo().MainUserAvatar;
}

}  // namespace

DESCRIBE(CharacterSoltScrollController, TableViewControllerBase) {
    MEMBERS(_raycastFilterObj, _backButtonObj, _resetButtonObj, _mainAvatarTransform, OnClickSlotClose,
            OnClickSelectReset);
}

void CharacterSoltScrollController::OnCreated() {
    SceneSingleton::OnCreated();
    // When a save ends the sheet is filled again, in its dress-room form with the plus. The avatar
    // controller must exist by now, as its instance is used without a test.
    MainSceneAvatarController::Instance()->SaveEnded.Add(this, [this] { LoadData(true); });
    Close();
}

void CharacterSoltScrollController::LoadData(bool isDressroom) {
    _isDressroom = isDressroom;
    _resetButtonObj->SetActive(!isDressroom);
    CommonUtility::SetActive({_raycastFilterObj, _backButtonObj}, true);
    ShowFromTop(CharacterScrollInfo::ListSaved(isDressroom), CellsPerRow);
}

void CharacterSoltScrollController::Close() {
    // Forgets the tried-on character, so that the next opening does not start with an old choice.
    _localCharacterInfo.reset();
    CommonUtility::SetActive({_raycastFilterObj, &GetNode(), _backButtonObj, _resetButtonObj}, false);
}

void CharacterSoltScrollController::OnClickSlotClose() {
    if (_isDressroom) {
        Close();
        if (const auto dressRoom = DressRoomMenuScene::Instance()) dressRoom->VisibleUI(true);
    } else if (!_localCharacterInfo || IsSameLook(*_localCharacterInfo, MainAvatar())) {
        Close();
    } else {
        // The sheet may be gone when the answer comes, so the reference is tested first.
        // `KeepPicked` has to run before the reset, which clears the choice. The reset then shows
        // the main avatar: the picked character after a yes, the former one after a no.
        const auto answer = [self = Ref(this)](bool keep) {
            if (!self) return;
            if (keep) self->KeepPicked();
            self->OnClickSelectReset();
            self->Close();
        };
        MessageBoxUtility::MessageBoxConfirmCancel(
            LanguageUtility::GetDescription("MAIN_CODI_SUCC"), [answer] { answer(true); }, [answer] { answer(false); });
    }
}

void CharacterSoltScrollController::KeepPicked() {
    if (!_localCharacterInfo) return;
    MainAvatar() = *_localCharacterInfo;
    OffLineDataManager::Instance().SaveCharacterInfoData();
}

void CharacterSoltScrollController::OnClickSelectReset() {
    _localCharacterInfo.reset();
    MainSceneAvatarController::Instance()->ShowCharacter(MainAvatar(), _mainAvatarTransform, false);
}

}  // namespace Lumo
