#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "data/Enumerations.h"
#include "data/csv/CSVTable.h"
#include "engine/Math.h"

namespace Lumo {

/// What every row that is offered to the player has: when it is shown, when it is new, and its thumbnail.
/// Its windows are judged against the start of the run, so a list never changes under the player's finger.
struct OfferedRow {
    bool IsView() const;
    /// A hidden row can be new too.
    bool IsNew() const;

    int Index = 0;
    int _isView = 0;
    DateTime ViewDateTime;
    DateTime NewEndDateTime;
    std::string ThumbnailFileName;
    std::string ThumbnailFileFolder;
    /// The art is built in, not in a downloaded bundle.
    bool IsDefaultResource = false;

protected:
    /// These members' columns, followed by `own`.
    template <class Row>
    static CSVColumns<Row> OfferedColumns(CSVColumns<Row> own);
};

/// A row of one of the four item catalogues: parts, skin colours, motions and decorations.
struct CatalogueRow : OfferedRow {
    bool IsFirstLoginCheckDayCountState() const { return FirstLoginCheckDayCount != 0; }
    bool IsLockItem() const { return PurchaseType == Lumo::PurchaseType::Package; }
    bool IsAdItem() const { return PurchaseType == Lumo::PurchaseType::AD; }

    Lumo::PurchaseType PurchaseType{};
    /// The item is granted this many days after the first run; 0 for an ordinary item.
    int FirstLoginCheckDayCount = 0;

protected:
    template <class Row>
    static CSVColumns<Row> CatalogueColumns(CSVColumns<Row> own);
    bool IsNewGrant(bool isGranted) const;
};

/// A wearable item.
struct PartsCSVData : CatalogueRow {
    static CSVColumns<PartsCSVData> Columns();

    /// Granted by its first-login day, and that day is not over.
    bool IsNew_FirstLoginCheck() const;
    bool IsSetParts() const { return !IsSingleCategory(Parts); }
    bool IsSlotDefaultResource() const { return SlotDefaultResource; }

    std::string ObjectFileName;
    std::string ObjectFileFolder;
    /// None serves both genders.
    Lumo::Gender Gender{};
    Lumo::Parts Parts{};
    /// The empty-slot item of its category, which may be worn without an object.
    bool SlotDefaultResource = false;
    ZoomType zoomType{};
    Lumo::PartsMotionType PartsMotionType{};
};

/// A skin colour.
struct SkinColorCSVData : CatalogueRow {
    static CSVColumns<SkinColorCSVData> Columns();

    bool IsNew_FirstLoginCheck() const;

    /// "#RRGGBB", for `ParseUtility::TryParseColor`.
    std::string SkinColor;
    /// None serves both genders.
    Lumo::Gender Gender{};
};

/// A motion for the photo studio.
struct AvatarAnimationCSVData : CatalogueRow {
    static CSVColumns<AvatarAnimationCSVData> Columns();

    bool IsNew_FirstLoginCheck() const;

    /// None is listed for neither gender.
    Lumo::Gender Gender{};
    /// Empty for the idle motion.
    std::string AnimationFileName;
    std::string AnimationFileFolder;
    /// The touch box of an avatar in this motion; 0 in either means the gender's default box.
    int DragWidth = 0;
    int DragHeight = 0;
};

/// A background, sticker or speech bubble.
struct DecorationItemCSVData : CatalogueRow {
    static CSVColumns<DecorationItemCSVData> Columns();

    bool IsNew_FirstLoginCheck() const;

    DecorationItemType ItemType{};
    std::string ObjectFileName;
    std::string ObjectFileFolder;
    float SpeechBubbleWidth = 0;
    float SpeechBubbleHeight = 0;
    float SpeechBubbleInputOffsetX = 0;
    float SpeechBubbleInputOffsetY = 0;
    Engine::Color SpeechBubbleTextColor = Engine::Color::Clear();
    int SpeechBubbleCharacterLimit = 0;
    /// The first size of a placed item's touch area.
    float ObjectDragSizeX = 0;
    float ObjectDragSizeY = 0;
};

/// A package of the shop, which opens whole kinds of content.
struct PackageItemCSVData : OfferedRow {
    static CSVColumns<PackageItemCSVData> Columns();

    bool IsADPackge() const { return ADPackage == 1; }
    bool IsOpenContents() const { return OpenContents == 1; }
    std::string PackageItemName() const;
    std::string PacakageItemDescription() const;
    const std::vector<int>& PurchaseParts() const { return PurchasePartsType; }

    int ADPackage = 0;
    /// In minutes.
    int64_t AdPackgeDuration = 0;
    /// Values of `Lumo::PurchasePartsType`.
    std::vector<int> PurchasePartsType;
    int OpenContents = 0;
    std::string PackageItemNameCode;
    std::string PackageItemEXPLANATIONriptionCode;
    DateTime ViewENDDateTime;
};

}  // namespace Lumo
