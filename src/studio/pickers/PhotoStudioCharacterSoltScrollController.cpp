/*
 * Shows the saved characters as cells, poses one on the stage when tapped, and deletes one after a
 * question. Cells hold only a slot description; the character itself is looked up by slot and the
 * main avatar's current gender whenever it is needed. A deletion is saved and then followed by a
 * reload of the list.
 */
#include "studio/pickers/PhotoStudioCharacterSoltScrollController.h"

#include "avatar/MainSceneAvatarController.h"
#include "data/saves/OffLineDataManager.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "studio/DecorationItemUtility.h"
#include "studio/page/PhotoStudioMenuScene.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

namespace {

constexpr size_t CellsPerRow = 4;
/// It cannot be deleted.
constexpr int FirstSlot = 1;

LocalCharacterInfoData& Characters() {
    return OffLineDataManager::Instance().CharacterInfo();
}

// The gender is read at the time of the call, so the same slot can give another character after a
// switch. Callers must handle null.
const LocalCharacter* CharacterIn(int slot) {
    return Characters().GetCharacterInfo(MainSceneAvatarController::Instance()->CurrentGender(), slot);
}

}  // namespace

DESCRIBE(PhotoStudioCharacterSoltScrollController, TableViewControllerBase) {
    MEMBERS(_baseHeight, OnClickSlotClose);
}

DESCRIBE(PhotoStudioCharacterScrollItem, CommonBehaviour) {
    type.Add("_characterItemUIList", &Reflected::_cells);
}

DESCRIBE(PhotoStudioCharacterItemUI, CommonBehaviour) {
    MEMBERS(_uiGroup, _characterUIGroup, _characterImage, _avatarTransform, _deleteImage, OnClickCharacterBtn,
            OnClickCharacterDeleteBtn);
}

void PhotoStudioCharacterSoltScrollController::LoadData(MenuType) {
    ShowFromTop(CharacterScrollInfo::ListSaved(false), CellsPerRow);
}

void PhotoStudioCharacterItemUI::SetCharacterItem(const CharacterScrollInfo& info) {
    _characterInfo = info;
    const LocalCharacter* character =
        info.ScrollType == CharacterScrollType::Character ? CharacterIn(info.CharacterIndex) : nullptr;
    // Entries that are not characters, or whose slot holds none, show no character group.
    _characterUIGroup->SetActive(character != nullptr);
    if (!character) return;
    const std::shared_ptr<Sprite> thumbnail = character->Thumbnail.Get();
    _characterImage->SetSprite(thumbnail ? thumbnail : DecorationItemUtility::QuestionMark());
    // Set both ways, since a reused cell may have had its delete mark hidden for the first slot.
    _deleteImage->SetActive(character->CharacterIndex != FirstSlot);
}

void PhotoStudioCharacterItemUI::OnClickCharacterBtn() {
    // Looked up afresh rather than kept as a pointer, as the slot may have been emptied since the
    // cell was bound.
    const LocalCharacter* character = CharacterIn(_characterInfo.CharacterIndex);
    if (!character) return;
    AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_btn_char_import);
    PhotoStudioMenuScene::Instance()->Pose(*character, false, _avatarTransform, true);
}

void PhotoStudioCharacterItemUI::OnClickCharacterDeleteBtn() {
    using List = PhotoStudioCharacterSoltScrollController;
    const Gender gender = MainSceneAvatarController::Instance()->CurrentGender();
    // Gender and slot are fixed at the tap, so neither a gender switch nor a rebound cell can
    // change which character the answer deletes. The event is logged only when the deletion runs.
    const auto remove = [gender, slot = _characterInfo.CharacterIndex] {
        AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_btn_char_del);
        Characters().DeleteCharacter(gender, slot);
        OffLineDataManager::Instance().SaveCharacterInfoData();
        if (const auto list = List::Instance()) list->LoadData(List::MenuType::Normal);
    };
    MessageBoxUtility::MessageBoxConfirmCancel(LanguageUtility::GetDescription("MAIN_CODI_DELETE"), remove);
}

}  // namespace Lumo
