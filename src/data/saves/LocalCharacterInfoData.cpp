/*
 * Keeps one list of characters for each gender and finds entries by gender and slot. Adding first
 * tries to change an existing entry, which keeps a slot unique within its list. The position in a
 * list stands for age, with the newest in front, so where an entry is inserted matters. Thumbnails
 * lie in picture files outside the record and are loaded by separate calls.
 */
#include "data/saves/LocalCharacterInfoData.h"

#include "data/saves/RecordLists.h"
#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE_RECORD(LocalCharacter) {
    // Thumbnail is left out, so an entry restored from these members has no picture until one of
    // the load methods runs.
    MEMBERS(CharacterIndex, Gender, PartsList, MotionIndex, SkinColorIndex);
}

DESCRIBE_RECORD(LocalCharacterInfoData) {
    MEMBERS(ContentsModeTempAvatar, FemaleCharacterList, MaleCharacterList, MainUserAvatar);
}

std::vector<LocalCharacter>& LocalCharacterInfoData::CharacterList(Gender gender) {
    return gender == Gender::Female ? FemaleCharacterList : MaleCharacterList;
}

const std::vector<LocalCharacter>& LocalCharacterInfoData::CharacterList(Gender gender) const {
    return gender == Gender::Female ? FemaleCharacterList : MaleCharacterList;
}

int LocalCharacterInfoData::GetNextCharacterIndex(Gender gender) const {
    return RecordLists::FirstFreeNumber(CharacterList(gender), &LocalCharacter::CharacterIndex);
}

int LocalCharacterInfoData::GetLastCharacterIndex(Gender gender) const {
    // Goes by position, not by number: if slot 2 was put in front of slot 5, the result is 2.
    return CharacterList(gender).empty() ? -1 : CharacterList(gender).front().CharacterIndex;
}

LocalCharacter* LocalCharacterInfoData::GetCharacterInfo(Gender gender, int characterIndex) {
    // Without this test any other gender would search the male list, since CharacterList falls
    // back to it.
    if (gender != Gender::Male && gender != Gender::Female) return nullptr;
    return RecordLists::Find(CharacterList(gender), &LocalCharacter::CharacterIndex, characterIndex);
}

bool LocalCharacterInfoData::ChangeCharacterInfo(int characterIndex, Gender gender, const std::vector<int>& partsList,
                                                 int motionIndex, int skinColorIndex) {
    LocalCharacter* character = GetCharacterInfo(gender, characterIndex);
    // The new record is complete before it is assigned, so the old thumbnail carries over, and
    // partsList may even be the entry's own list.
    if (character) *character = {characterIndex, gender, partsList, motionIndex, skinColorIndex, character->Thumbnail};
    return character != nullptr;
}

void LocalCharacterInfoData::AddCharacter(int characterIndex, Gender gender, const std::vector<int>& partsList,
                                          int motionIndex, int skinColorIndex) {
    if (ChangeCharacterInfo(characterIndex, gender, partsList, motionIndex, skinColorIndex)) return;
    CharacterList(gender).push_back({characterIndex, gender, partsList, motionIndex, skinColorIndex});
}

void LocalCharacterInfoData::InsetCharacter(int characterIndex, Gender gender, const std::vector<int>& partsList,
                                            int motionIndex, int skinColorIndex) {
    if (ChangeCharacterInfo(characterIndex, gender, partsList, motionIndex, skinColorIndex)) return;
    std::vector<LocalCharacter>& list = CharacterList(gender);
    // Inserting in front moves the other entries, so pointers from GetCharacterInfo must be
    // fetched again afterwards.
    list.insert(list.begin(), {characterIndex, gender, partsList, motionIndex, skinColorIndex});
}

void LocalCharacterInfoData::DeleteCharacter(Gender gender, int characterIndex) {
    // An unknown slot ends here, so no picture file is touched for it.
    if (!GetCharacterInfo(gender, characterIndex)) return;
    RecordLists::Remove(CharacterList(gender), &LocalCharacter::CharacterIndex, characterIndex);
    PictureFiles::RemoveCharacterImage(gender, characterIndex);
}

void LocalCharacterInfoData::LoadCharacterThumbnail(Gender gender, int characterIndex) {
    LocalCharacter* character = GetCharacterInfo(gender, characterIndex);
    if (character) character->Thumbnail = PictureFiles::GetCharacterImage(gender, characterIndex);
}

void LocalCharacterInfoData::LoadCharacterThumbnailAll() {
    for (const Gender gender : {Gender::Female, Gender::Male}) {
        // Uses the gender of the list, not the one stored in the entry, to find the picture.
        for (LocalCharacter& character : CharacterList(gender))
            character.Thumbnail = PictureFiles::GetCharacterImage(gender, character.CharacterIndex);
    }
}

void LocalCharacterInfoData::SetContensModeTempAvatarData(const LocalCharacter& character) {
    // The thumbnail is not named here and so becomes empty, along with slot -1 and motion 0.
    ContentsModeTempAvatar = {-1, character.Gender, character.PartsList, 0, character.SkinColorIndex};
}

}  // namespace Lumo
