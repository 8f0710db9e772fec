#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Enumerations.h"
#include "data/saves/StoredPicture.h"
#include "engine/Math.h"
#include "engine/reflect/Object.h"

namespace Lumo {

/// The posed avatar of a studio setup.
struct DecorationCharacter {
    /// None in a setup without an avatar.
    Lumo::Gender Gender{};
    std::vector<int> PartsList;
    Engine::Vec3 Position;
    Engine::Vec3 Scale;
    Engine::Quat Rotation;
    float ZValue = 0;
    int AnimationIndex = 0;
    /// The index of the skin colour.
    int SkinColor = 0;

    REFLECTED_RECORD(DecorationCharacter)
};

/// A placed sticker.
struct DecorationUI {
    int ItemIndex = 0;
    Engine::Vec3 Position;
    Engine::Vec3 Scale;

    REFLECTED_RECORD(DecorationUI)
};

/// A placed speech bubble.
struct LocalDecorationUISpeechBubble {
    int ItemIndex = 0;
    Engine::Vec3 Position;
    Engine::Vec3 Scale;
    std::string DescriptionText;

    REFLECTED_RECORD(LocalDecorationUISpeechBubble)
};

/// An item on the stage, of either kind. A sticker's text is not kept.
using PlacedDecoration = LocalDecorationUISpeechBubble;

/// One saved studio setup.
struct DecorationInfoData {
    void AddCharacter(DecorationCharacter avatar) { PhotoStudioAvatarInfo = std::move(avatar); }
    void AddUI(int itemIndex, Engine::Vec3 position, Engine::Vec3 scale);
    void AddSpeechBubble(int itemIndex, Engine::Vec3 position, Engine::Vec3 scale, std::string text);
    /// Drops the avatar and the items.
    void Clear();

    /// From 1; it also names the thumbnail file.
    int Index = 0;
    /// A catalogue index or, with `IsCustomBG`, a custom background's; 0 for the main background.
    int BGItemIndex = 0;
    bool IsCustomBG = false;
    DecorationCharacter PhotoStudioAvatarInfo;
    /// Both in the order they were placed.
    std::vector<DecorationUI> DecorationUIList;
    std::vector<LocalDecorationUISpeechBubble> DecorationUISpeechBubbleList;
    /// Its pixels lie in their own file, which is read after the record.
    StoredPicture Thumbnail;

    REFLECTED_RECORD(DecorationInfoData)
};

/// The saved studio setups. Nothing here saves; a pointer to a setup lasts until the list changes.
struct LocalDecorationInfoData {
    /// Null when there is none.
    const DecorationInfoData* GetDecorationInfo(int index) const;
    /// The lowest free index.
    int GetNextDecorationIndex() const;
    /// The custom backgrounds that the setups name, whether or not they are still kept.
    std::vector<int> CustomBGIndices() const;

    /// Adds a setup as the newest. Items that the catalogue does not know as sticker or bubble are left out.
    void AddDecorationData(int index, int bgItemIndex, bool isCustomBG, const std::vector<PlacedDecoration>& items,
                           const std::optional<DecorationCharacter>& pose);
    /// Also deletes its thumbnail file.
    void DeleteDecorationData(int index);

    void LoadDecorationThumbnail(int index);
    void LoadDecorationThumbnailAll();
    std::shared_ptr<Engine::Sprite> GetDecorationThumbnailsprite(int index) const;

    /// The thumbnail files stay.
    void Clear() { DecorationInfoDataList.clear(); }

    /// Newest first.
    std::vector<DecorationInfoData> DecorationInfoDataList;

    REFLECTED_RECORD(LocalDecorationInfoData)
};

}  // namespace Lumo
