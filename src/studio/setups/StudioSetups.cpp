/*
 * Moves arrangements between the live stage and the saved record. Save photographs the stage first
 * and writes the record only in the capture's callback, so a setup is added only when its picture
 * exists. Load goes the other way: it clears the stage, then puts back the background, the avatar
 * and the items. Save and Delete both end by writing the record to storage, and one flag keeps two
 * saves from overlapping.
 */
#include "studio/setups/StudioSetups.h"

#include "avatar/MainSceneAvatarController.h"
#include "data/ConstantUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/saves/StoredPicture.h"
#include "data/text/LanguageUtility.h"
#include "studio/page/PhotoStudioMenuScene.h"
#include "studio/stage/DecorationBGController.h"
#include "studio/stage/DecorationUIItemController.h"
#include "studio/stage/DecorationUIListController.h"
#include "ui/capture/CaptureScreenShotUtility.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

namespace {

// Set from the start of a save until its capture reports, and shared by everything that calls
// Save.
bool isSaving = false;

std::vector<PlacedDecoration> PlacedItems() {
    std::vector<PlacedDecoration> placed;
    for (const auto& item : DecorationUIListController::Instance()->UIItemList())
        placed.push_back({item->ItemIndex(), item->Posiiton(), item->Scale(), item->SpeechBubbleText()});
    return placed;
}

// The pose supplies the placement and the rig supplies the looks. Without a rig the result is
// empty, just as for a save made without the avatar.
std::optional<DecorationCharacter> PosedAvatar() {
    const PhotoStudioSavaAvatarInfo& pose = MainSceneAvatarController::Instance()->GetPhotoStudioAvatarData();
    const AvatarController* rig = pose.AvatarObject();
    if (!rig) return std::nullopt;
    return DecorationCharacter{.Gender = rig->Gender(),
                               .PartsList = rig->CurrentPartsIndexList(),
                               .Position = pose.Position(),
                               .Scale = pose.Scale(),
                               .Rotation = pose.Rotation(),
                               .ZValue = pose.ZValue(),
                               .AnimationIndex = rig->AnimationIndex(),
                               .SkinColor = rig->CurrentSkinColorInfo().Index()};
}

void Restore(const DecorationCharacter& avatar) {
    MainSceneAvatarController::Instance()->SetCharacterPhotoStudio(
        0, avatar.Gender, false, PhotoStudioMenuScene::Instance()->AvatarTransform(), avatar.SkinColor, avatar.Scale,
        avatar.Position, avatar.Rotation, avatar.PartsList, avatar.AnimationIndex);
}

}  // namespace

// This is the live record, not a copy. Whoever changes it has to call SaveDecorationInfoData
// afterwards, as Save and Delete do.
LocalDecorationInfoData& StudioSetups::Record() {
    return OffLineDataManager::Instance().DecorationInfo();
}

bool StudioSetups::CheckRoom() {
    // With a limit of 20, for instance, 19 setups still pass and 20 bring up the message.
    if (std::ssize(Record().DecorationInfoDataList) < ConstantUtility::DECORATION_MAX_COUNT) return true;
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription("NOT_EMPTY_DECORATION_DATA_SAVE_SLOT"));
    return false;
}

void StudioSetups::Save(Avatar avatar, std::function<void()> saved) {
    // The exchange tests and sets the flag in one step. A call that is turned away here never runs
    // its `saved`.
    if (std::exchange(isSaving, true)) return;
    const int index = Record().GetNextDecorationIndex();
    // The callback holds copies, since it may run after Save has returned. Items and avatar are
    // read when it runs, not when Save is called.
    const auto store = [=, saved = std::move(saved), background = DecorationBGController::Instance()](
                           bool success, const std::string& error) {
        // Cleared before any of the exits below, so a failed save does not block the next one.
        isSaving = false;
        if (!success) return MessageBoxUtility::MessageBoxConfirm(error);
        // With the stage gone there is nothing to describe, so the picture just taken is removed
        // instead of staying behind without a setup.
        if (!background) return PictureFiles::RemoveScreenShotImage(index);
        Record().AddDecorationData(index, background->BGItemIndex(), background->IsCustomBG(), PlacedItems(),
                                   avatar == Avatar::With ? PosedAvatar() : std::nullopt);
        // Loaded before `saved` runs, because a list rebuilt there asks the record for this
        // thumbnail.
        Record().LoadDecorationThumbnail(index);
        OffLineDataManager::Instance().SaveDecorationInfoData();
        saved();
    };
    CaptureScreenShotUtility::CaptureScreenShotLocalDecoration(index, store);
}

std::string StudioSetups::LoadQuestion(int index) {
    const DecorationInfoData* setup = Record().GetDecorationInfo(index);
    const bool lostBackground = setup && setup->IsCustomBG &&
                                !OffLineDataManager::Instance().CustomBGInfo().GetCustomBGSprite(setup->BGItemIndex);
    return LanguageUtility::GetDescription(lostBackground ? "SAVE_MESSAGE_LOADING2" : "SAVE_MSG_LOADING");
}

void StudioSetups::Load(int index, Avatar avatar) {
    const DecorationInfoData* setup = Record().GetDecorationInfo(index);
    const auto items = DecorationUIListController::Instance();
    // Checked before anything is deleted, so a setup that has since been removed leaves the stage
    // untouched.
    if (!setup || !items) return;
    items->DeleteItemAll();
    // If a custom background has lost its picture, SetBG falls back to the main one and the rest
    // of the setup still loads.
    DecorationBGController::Instance()->SetBG(setup->BGItemIndex, setup->IsCustomBG);
    if (avatar == Avatar::With && setup->PhotoStudioAvatarInfo.Gender != Gender::None)
        Restore(setup->PhotoStudioAvatarInfo);
    for (const LocalDecorationUISpeechBubble& bubble : setup->DecorationUISpeechBubbleList)
        items->AddUIItem(bubble.ItemIndex, bubble.Position, bubble.Scale, bubble.DescriptionText);
    for (const DecorationUI& sticker : setup->DecorationUIList)
        items->AddUIItem(sticker.ItemIndex, sticker.Position, sticker.Scale, {});
}

void StudioSetups::Delete(int index) {
    Record().DeleteDecorationData(index);
    OffLineDataManager::Instance().SaveDecorationInfoData();
}

}  // namespace Lumo
