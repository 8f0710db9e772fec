#pragma once

#include <span>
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
        /// Its pixels lie in their own file, which is read after the record. The picture is the stage as the screen
        /// was when it was made, of whatever size: the stage covers itself with it at any other.
        StoredPicture CustomBGSprite;

        REFLECTED_RECORD(CustomBGData)
    };

    int CustomBGCount() const { return static_cast<int>(CustomBGList.size()); }
    /// One above the highest index that an entry or `alsoNamed` holds; 0 when there is none. Pass the indices that
    /// saved studio setups name, so that a new picture never answers to a setup made with one that is gone.
    int GetNextMinIndex(std::span<const int> alsoNamed = {}) const;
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
