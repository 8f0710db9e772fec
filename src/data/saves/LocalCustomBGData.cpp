/*
 * Keeps a list of numbered background pictures in step with their files, whose paths follow from
 * the index. New entries go in front, so trimming from the back removes the oldest first. Deleting
 * works on the entry and its file together, except in DeleteCustomBG and DeleteCustomBGAll, which
 * leave the list alone.
 */
#include "data/saves/LocalCustomBGData.h"

#include <climits>

#include "data/ConstantUtility.h"
#include "data/saves/RecordLists.h"
#include "engine/reflect/Describe.h"
#include "platform/Files.h"

namespace Lumo {

DESCRIBE_RECORD(LocalCustomBGData::CustomBGData) {
    MEMBERS(Index, CustomBGSprite);
}

DESCRIBE_RECORD(LocalCustomBGData) {
    MEMBERS(CustomBGList);
}

int LocalCustomBGData::GetNextMinIndex(std::span<const int> alsoNamed) const {
    int next = 0;
    const auto take = [&next](int index) {
        // Gaps are not reused: entries 0 and 4 with 6 in alsoNamed give 7. INT_MAX is passed over
        // because adding 1 would overflow.
        if (index >= next && index < INT_MAX) next = index + 1;
    };
    for (const CustomBGData& entry : CustomBGList) take(entry.Index);
    for (const int index : alsoNamed) take(index);
    return next;
}

const LocalCustomBGData::CustomBGData* LocalCustomBGData::GetCustomBGData(int index) const {
    return RecordLists::Find(CustomBGList, &CustomBGData::Index, index);
}

std::shared_ptr<Engine::Sprite> LocalCustomBGData::GetCustomBGSprite(int index) const {
    const CustomBGData* entry = GetCustomBGData(index);
    return entry ? entry->CustomBGSprite.Get() : nullptr;
}

void LocalCustomBGData::AddCustomBGData(int index) {
    // An index already listed keeps its place, and only its sprite is renewed below.
    if (!GetCustomBGData(index)) CustomBGList.insert(CustomBGList.begin(), CustomBGData{index});
    LoadCustomBGSprite(index);
    RemoveOverData();
}

void LocalCustomBGData::LoadCustomBGSprite(int index) {
    CustomBGData* entry = RecordLists::Find(CustomBGList, &CustomBGData::Index, index);
    if (entry) entry->CustomBGSprite = StoredPicture(PictureFiles::CustomBG(index));
}

void LocalCustomBGData::LoadCustomBGSpriteAll() {
    // Replaces sprites in place without resizing the list, so the loop stays valid.
    for (const CustomBGData& entry : CustomBGList) LoadCustomBGSprite(entry.Index);
}

void LocalCustomBGData::DeleteCustomBGData(int index) {
    RecordLists::Remove(CustomBGList, &CustomBGData::Index, index);
    // Runs even if no entry had this index, so a file without an entry goes too.
    DeleteCustomBG(index);
}

void LocalCustomBGData::DeleteCustomBG(int index) {
    Platform::Files::Delete(PictureFiles::CustomBG(index));
}

void LocalCustomBGData::DeleteCustomBGAll() const {
    for (const CustomBGData& entry : CustomBGList) DeleteCustomBG(entry.Index);
}

void LocalCustomBGData::RemoveOverData() {
    while (CustomBGCount() > ConstantUtility::CUSTOM_BG_MAX) {
        // The index must be read before pop_back, as it is the only way to the file.
        DeleteCustomBG(CustomBGList.back().Index);
        CustomBGList.pop_back();
    }
}

void LocalCustomBGData::Clear() {
    // Files go first, because the list is what names them.
    DeleteCustomBGAll();
    CustomBGList.clear();
}

}  // namespace Lumo
