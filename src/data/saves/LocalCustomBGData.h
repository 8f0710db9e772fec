#pragma once

#include <vector>

#include "data/saves/StoredPicture.h"
#include "engine/reflect/Object.h"

namespace Lumo {

/// The backgrounds that the player made of gallery pictures. Nothing here saves.
struct LocalCustomBGData {
    /// One background.
    struct CustomBGData {
        /// It names the picture file.
        int Index = 0;
        /// Its pixels lie in their own file, which is read after the record. A picture that was made for a screen of
        /// another size counts as none.
        StoredPicture CustomBGSprite;

        REFLECTED_RECORD(CustomBGData)
    };

    int CustomBGCount() const { return static_cast<int>(CustomBGList.size()); }
    /// One above the highest index in use; 0 for an empty list.
    int GetNextMinIndex() const;
    /// Null when there is none. The pointer lasts until the list changes.
    const CustomBGData* GetCustomBGData(int index) const;
    std::shared_ptr<Engine::Sprite> GetCustomBGSprite(int index) const;

    /// Adds the entry as the newest unless it exists, takes its picture anew, and keeps the five newest.
    void AddCustomBGData(int index);
    void LoadCustomBGSprite(int index);
    void LoadCustomBGSpriteAll();

    /// Removes the entry and its picture file.
    void DeleteCustomBGData(int index);
    /// These two delete picture files only.
    static void DeleteCustomBG(int index);
    void DeleteCustomBGAll() const;
    /// Drops the entries beyond the fifth, with their files.
    void RemoveOverData();
    /// Drops all entries, with their files.
    void Clear();

    /// Newest first.
    std::vector<CustomBGData> CustomBGList;

    REFLECTED_RECORD(LocalCustomBGData)
};

}  // namespace Lumo
