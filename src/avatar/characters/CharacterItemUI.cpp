/*
 * Draws one cell of a character list and carries out its taps: save the current outfit, delete a
 * character or try one on. `ListSaved` makes the cell descriptions, and `SetCharacterItem` keeps
 * the one it is given, which the taps later use to find the character in the saved data. A cell
 * holds only an index and a gender, so the character is looked up afresh for each use and may be
 * gone by then.
 */
#include "avatar/characters/CharacterItemUI.h"

#include "avatar/MainSceneAvatarController.h"
#include "avatar/characters/CharacterSoltScrollController.h"
#include "avatar/dress_room/DressRoomMenuScene.h"
#include "data/ConstantUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/hub/Hub.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {
namespace {

/// The default character's, which stays so that a gender is never without one.
constexpr int FirstSlot = 1;

LocalCharacterInfoData& Characters() {
    return OffLineDataManager::Instance().CharacterInfo();
}

// Null when no saved character has that gender and index, so callers must test the result.
const LocalCharacter* Saved(const CharacterScrollInfo& info) {
    return Characters().GetCharacterInfo(info.Gender, info.CharacterIndex);
}

// The deletion is first written to storage, then the sheet is filled again so that the deleted
// character's cell goes away. The sheet is told which page is showing, because that decides
// whether it gets a plus.
void Delete(const CharacterScrollInfo& info) {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::character_remove_o);
    Characters().DeleteCharacter(info.Gender, info.CharacterIndex);
    OffLineDataManager::Instance().SaveCharacterInfoData();
    if (const auto slots = CharacterSoltScrollController::Instance())
        slots->LoadData(Hub::IsShowing(MainType::DressRoom));
}

}  // namespace

DESCRIBE(CharacterItemUI, CommonBehaviour) {
    MEMBERS(_uiGroup, _plusUIGroup, _characterUIGroup, _deleteIconImage, _characterImage, _mainAvatarTransform,
            OnClickCharacterPlusBtn, OnClickCharacterDeleteBtn, OnClickCharacterBtn);
}

// The inherited `_cells` is registered under this string and not under its own name, so the two
// can't be renamed as one.
DESCRIBE(CharacterScrollItem, CommonBehaviour) {
    type.Add("_characterItemUIList", &CharacterScrollItem::_cells);
}

std::vector<CharacterScrollInfo> CharacterScrollInfo::ListSaved(bool withPlus) {
    // The namespace is needed here, because the struct's own member `Gender` hides the type of
    // that name.
    const Lumo::Gender gender = Characters().MainUserAvatar.Gender;
    std::vector<CharacterScrollInfo> cells;
    if (withPlus) cells.push_back({CharacterScrollType::Plus, -1, gender});
    for (const LocalCharacter& saved : Characters().CharacterList(gender))
        cells.push_back({CharacterScrollType::Character, saved.CharacterIndex, gender});
    return cells;
}

void CharacterItemUI::SetCharacterItem(const CharacterScrollInfo& info) {
    _characterInfo = info;
    EnableUI(true);
    const bool isCharacter = info.ScrollType == CharacterScrollType::Character;
    _plusUIGroup->SetActive(!isCharacter);
    _characterUIGroup->SetActive(isCharacter);
    _deleteIconImage->SetActive(info.CharacterIndex != FirstSlot);
    const LocalCharacter* saved = Saved(info);
    _characterImage->SetSprite(saved ? saved->Thumbnail.Get() : nullptr);
    // The image is switched off when there is no sprite, as for a character without a thumbnail.
    // Since a cell can be filled again with another character, this is set both ways on each call.
    _characterImage->SetEnabled(_characterImage->GetSprite() != nullptr);
}

void CharacterItemUI::OnClickCharacterPlusBtn() {
    MainSceneAvatarController& avatars = *MainSceneAvatarController::Instance();
    // A second tap during a save is ignored, so that one outfit is not saved twice.
    if (avatars.IsSaving()) return;
    if (Hub::IsShowing(MainType::DressRoom) && avatars.Avatar()) avatars.Avatar()->PlayIdleAnimation();
    // The limit is tested before the save starts. If it were 10, the tenth character could still
    // be saved with nine present, but an eleventh would only bring the message.
    if (OffLineDataManager::Instance().GetCharacterList(_characterInfo.Gender) >=
        ConstantUtility::SAVE_CHARACTER_MAX_COUNT)
        return MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("EXCEED_CHARACTER_COUNT"));
    avatars.SaveCharacter(_characterInfo.Gender);
    Hub::CountedForReview.Raise(ReviewPopCheckState::CharacterSave);
}

void CharacterItemUI::OnClickCharacterDeleteBtn() {
    // The answer comes later, when this cell may show another character or be gone. The callback
    // therefore holds its own copy of the description and does not touch the cell.
    MessageBoxUtility::MessageBoxConfirmCancel(
        LanguageUtility::GetDescription("MAIN_CODI_DELETE"), [info = _characterInfo] { Delete(info); },
        [] { AnalyticsEventLog::LogEvent(AnalyticsEvent::character_remove_x); });
}

void CharacterItemUI::OnClickCharacterBtn() {
    const auto dressRoom = DressRoomMenuScene::Instance();
    const LocalCharacter* saved = Saved(_characterInfo);
    // While the dress room is active a tap does nothing, so trying on a saved character can't
    // replace the outfit being edited.
    if (!saved || (dressRoom && dressRoom->IsActive())) return;
    // The sheet must know which character is tried on, or closing it would find nothing to compare
    // with the main avatar and would not ask.
    if (const auto slots = CharacterSoltScrollController::Instance()) slots->SetLocalCharacterInfo(*saved);
    MainSceneAvatarController::Instance()->ShowCharacter(*saved, _mainAvatarTransform, true);
    Hub::CountedForReview.Raise(ReviewPopCheckState::ChangeCodi);
}

}  // namespace Lumo
