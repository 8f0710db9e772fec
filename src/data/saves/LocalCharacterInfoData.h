#pragma once

#include <vector>

#include "data/Enumerations.h"
#include "data/saves/StoredPicture.h"
#include "engine/reflect/Object.h"

namespace Lumo {

/// One outfit.
struct LocalCharacter {
    /// An avatar that was never set has no gender.
    bool IsSet() const { return Gender != Lumo::Gender::None; }

    /// The slot, from 1 and unique within its gender; -1 for an avatar that is not in the list.
    int CharacterIndex = 0;
    Lumo::Gender Gender{};
    /// In the order they were put on.
    std::vector<int> PartsList;
    int MotionIndex = 0;
    int SkinColorIndex = 0;
    /// In memory only.
    StoredPicture Thumbnail;

    REFLECTED_RECORD(LocalCharacter)
};

/// The saved characters and the avatars in use. Nothing here saves; a pointer to an entry lasts until its list changes.
struct LocalCharacterInfoData {
    /// The female list for Female, else the male one.
    std::vector<LocalCharacter>& CharacterList(Gender gender);
    const std::vector<LocalCharacter>& CharacterList(Gender gender) const;
    /// The lowest free slot.
    int GetNextCharacterIndex(Gender gender) const;
    /// The newest character's slot; -1 when there is none.
    int GetLastCharacterIndex(Gender gender) const;
    /// Null for an empty slot, and for no gender.
    LocalCharacter* GetCharacterInfo(Gender gender, int characterIndex);

    /// Changes the character in that slot, and says whether there is one.
    bool ChangeCharacterInfo(int characterIndex, Gender gender, const std::vector<int>& partsList, int motionIndex,
                             int skinColorIndex);
    /// Changes the character in that slot, or adds it as the oldest.
    void AddCharacter(int characterIndex, Gender gender, const std::vector<int>& partsList, int motionIndex,
                      int skinColorIndex);
    /// Changes the character in that slot, or adds it as the newest.
    void InsetCharacter(int characterIndex, Gender gender, const std::vector<int>& partsList, int motionIndex,
                        int skinColorIndex);
    /// Also deletes its thumbnail file.
    void DeleteCharacter(Gender gender, int characterIndex);

    void LoadCharacterThumbnail(Gender gender, int characterIndex);
    void LoadCharacterThumbnailAll();

    /// Takes a copy without slot and motion as the show's avatar.
    void SetContensModeTempAvatarData(const LocalCharacter& character);
    const LocalCharacter& GetGameTempAvatar() const { return ContentsModeTempAvatar; }

    /// The thumbnail files stay.
    void Clear() { *this = {}; }

    LocalCharacter ContentsModeTempAvatar;
    /// Newest first.
    std::vector<LocalCharacter> FemaleCharacterList;
    std::vector<LocalCharacter> MaleCharacterList;
    /// What the hub shows and a show copies.
    LocalCharacter MainUserAvatar;

    REFLECTED_RECORD(LocalCharacterInfoData)
};

}  // namespace Lumo
