/*
 * Builds, finds and removes saved studio setups, and ties each one to its thumbnail file through
 * the same index. AddDecorationData sorts the placed items by catalogue type into a sticker list
 * and a bubble list, then puts the finished setup at the front. It leaves the thumbnail empty, so
 * LoadDecorationThumbnail has to run before GetDecorationThumbnailsprite can hand out the stored
 * picture.
 */
#include "data/saves/LocalDecorationInfoData.h"

#include "data/saves/RecordLists.h"
#include "data/tables/CSVDataManager.h"
#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE_RECORD(DecorationCharacter) {
    MEMBERS(Gender, PartsList, Position, Scale, Rotation, ZValue, AnimationIndex, SkinColor);
}

DESCRIBE_RECORD(DecorationUI) {
    MEMBERS(ItemIndex, Position, Scale);
}

DESCRIBE_RECORD(LocalDecorationUISpeechBubble) {
    MEMBERS(ItemIndex, Position, Scale, DescriptionText);
}

DESCRIBE_RECORD(DecorationInfoData) {
    MEMBERS(Index, BGItemIndex, IsCustomBG, PhotoStudioAvatarInfo, DecorationUIList, DecorationUISpeechBubbleList,
            Thumbnail);
}

DESCRIBE_RECORD(LocalDecorationInfoData) {
    MEMBERS(DecorationInfoDataList);
}

void DecorationInfoData::AddUI(int itemIndex, Engine::Vec3 position, Engine::Vec3 scale) {
    DecorationUIList.push_back({itemIndex, position, scale});
}

void DecorationInfoData::AddSpeechBubble(int itemIndex, Engine::Vec3 position, Engine::Vec3 scale, std::string text) {
    DecorationUISpeechBubbleList.push_back({itemIndex, position, scale, std::move(text)});
}

// Index, background and thumbnail stay, so the setup keeps its identity and can be filled again.
void DecorationInfoData::Clear() {
    PhotoStudioAvatarInfo = {};
    DecorationUIList.clear();
    DecorationUISpeechBubbleList.clear();
}

const DecorationInfoData* LocalDecorationInfoData::GetDecorationInfo(int index) const {
    return RecordLists::Find(DecorationInfoDataList, &DecorationInfoData::Index, index);
}

// With setups 1, 2 and 4 this gives 3, so the number of a deleted setup is handed out again.
int LocalDecorationInfoData::GetNextDecorationIndex() const {
    return RecordLists::FirstFreeNumber(DecorationInfoDataList, &DecorationInfoData::Index);
}

// Setups without the flag are skipped because their BGItemIndex counts in the catalogue instead.
// Duplicates stay: setups on backgrounds 7, 2 and 7 give 7, 2, 7.
std::vector<int> LocalDecorationInfoData::CustomBGIndices() const {
    std::vector<int> indices;
    for (const DecorationInfoData& setup : DecorationInfoDataList)
        if (setup.IsCustomBG) indices.push_back(setup.BGItemIndex);
    return indices;
}

// The index has to be free, as one from GetNextDecorationIndex is, because lookup, removal and the
// thumbnail file go by it alone.
void LocalDecorationInfoData::AddDecorationData(int index, int bgItemIndex, bool isCustomBG,
                                                const std::vector<PlacedDecoration>& items,
                                                const std::optional<DecorationCharacter>& pose) {
    DecorationInfoData setup{index, bgItemIndex, isCustomBG};
    if (pose) setup.AddCharacter(*pose);
    for (const PlacedDecoration& item : items) {
        const DecorationItemCSVData* row = CSVDataManager::DECORATIONITEMINFO.Find(item.ItemIndex);
        if (!row) continue;
        // Order is kept within each list but not between them: a sticker, a bubble and a sticker
        // become two stickers and one bubble.
        if (row->ItemType == DecorationItemType::Speech_Bubble) {
            setup.AddSpeechBubble(item.ItemIndex, item.Position, item.Scale, item.DescriptionText);
        } else if (row->ItemType == DecorationItemType::UI) {
            setup.AddUI(item.ItemIndex, item.Position, item.Scale);
        }
    }
    DecorationInfoDataList.insert(DecorationInfoDataList.begin(), std::move(setup));
}

void LocalDecorationInfoData::DeleteDecorationData(int index) {
    // The file goes with the entry because the index can be reused, and a new setup would
    // otherwise find the old picture under its number.
    if (RecordLists::Remove(DecorationInfoDataList, &DecorationInfoData::Index, index)) {
        PictureFiles::RemoveScreenShotImage(index);
    }
}

void LocalDecorationInfoData::LoadDecorationThumbnail(int index) {
    DecorationInfoData* setup = RecordLists::Find(DecorationInfoDataList, &DecorationInfoData::Index, index);
    if (setup) setup->Thumbnail = PictureFiles::GetScreenShotImage(index);
}

void LocalDecorationInfoData::LoadDecorationThumbnailAll() {
    // Loading assigns only the Thumbnail of an entry and never resizes the list, so the loop stays
    // valid.
    for (const DecorationInfoData& setup : DecorationInfoDataList) LoadDecorationThumbnail(setup.Index);
}

std::shared_ptr<Engine::Sprite> LocalDecorationInfoData::GetDecorationThumbnailsprite(int index) const {
    const DecorationInfoData* setup = GetDecorationInfo(index);
    return setup ? setup->Thumbnail.Get() : nullptr;
}

}  // namespace Lumo
