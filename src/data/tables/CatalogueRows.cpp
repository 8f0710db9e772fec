/*
 * Ties the columns of the catalogue files to the members of the rows and answers whether a row is
 * visible, new or newly granted. The column lists are built in layers: a row type passes its own
 * columns to CatalogueColumns or OfferedColumns, which add the shared ones. Visibility is judged
 * against the start time from TimeUtility, while the first-login checks also ask the purchase
 * record in the player's saved data.
 */
#include "data/tables/CatalogueRows.h"

#include "data/TimeUtility.h"
#include "data/csv/CSVColumnAttribute.h"
#include "data/saves/OffLineDataManager.h"
#include "data/text/LanguageUtility.h"

namespace Lumo {
namespace {

// Asked for at each check, so a check sees the purchase record as it is then.
const LocalPurchaseInfoData& Unlocks() {
    return OffLineDataManager::Instance().PurchaseInfo();
}

}  // namespace

// The body of this template and of CatalogueColumns is in this source file, so a new row type that
// uses them needs its Columns defined here too. The "IsView" column fills _isView, because IsView
// is the method that also weighs the date.
template <class Row>
CSVColumns<Row> OfferedRow::OfferedColumns(CSVColumns<Row> own) {
    CSVColumns<Row> columns = {
        {"Index", &Row::Index, {.PrimaryKey = true}},   {"IsView", &Row::_isView},
        {"ViewDateTime", &Row::ViewDateTime},           {"NewEndDateTime", &Row::NewEndDateTime},
        {"ThumbnailFileName", &Row::ThumbnailFileName}, {"ThumbnailFileFolder", &Row::ThumbnailFileFolder},
        {"IsDefaultResource", &Row::IsDefaultResource},
    };
    columns.insert(columns.end(), own.begin(), own.end());
    return columns;
}

// Any number but 0 switches the row on. The comparison is strict: a run that starts exactly at
// ViewDateTime does not show it yet.
bool OfferedRow::IsView() const {
    return _isView != 0 && TimeUtility::GetStartTime() > ViewDateTime;
}

// Both ends are excluded. With a window from day 1 to day 8, each at midnight, a run started on
// day 5 finds the row new, and one started at midnight of day 8 does not.
bool OfferedRow::IsNew() const {
    return TimeUtility::GetStartTime() > ViewDateTime && TimeUtility::GetStartTime() < NewEndDateTime;
}

// Takes its argument by value, since it appends to the list before moving it on. The final order
// is the offered columns, the row's own, then these two.
template <class Row>
CSVColumns<Row> CatalogueRow::CatalogueColumns(CSVColumns<Row> own) {
    own.emplace_back("PurchaseType", &Row::PurchaseType);
    own.emplace_back("FirstLoginCheckDayCount", &Row::FirstLoginCheckDayCount);
    return OfferedColumns(std::move(own));
}

// A count of 0 ends the test before the time is asked, so an ordinary item is never a new grant.
// With a count of 3 the item must be recorded as granted and TimeUtility must accept day 3.
bool CatalogueRow::IsNewGrant(bool isGranted) const {
    return IsFirstLoginCheckDayCountState() && isGranted &&
           TimeUtility::GetFirsLoginAddItemTimeOneDay(FirstLoginCheckDayCount);
}

// Parts is the one column marked BitEnum, as a single row may cover several categories; IsSetParts
// tests for that.
CSVColumns<PartsCSVData> PartsCSVData::Columns() {
    return CatalogueColumns<PartsCSVData>({
        {"ObjectFileName", &PartsCSVData::ObjectFileName},
        {"ObjectFileFolder", &PartsCSVData::ObjectFileFolder},
        {"Gender", &PartsCSVData::Gender},
        {"Parts", &PartsCSVData::Parts, {.BitEnum = true}},
        {"SlotDefaultResource", &PartsCSVData::SlotDefaultResource},
        {"ZoomType", &PartsCSVData::zoomType},
        {"PartsMotionType", &PartsCSVData::PartsMotionType},
    });
}

// Each catalogue has its own grant lookup, as Index is unique only within one table: part 5 and
// skin colour 5 are different items. A new catalogue must ask its own lookup.
bool PartsCSVData::IsNew_FirstLoginCheck() const {
    return IsNewGrant(Unlocks().IsFirstLoginCheckDayPartsItem(Index));
}

// The colour stays text here and is parsed by whoever uses it, unlike SpeechBubbleTextColor, which
// is stored as a colour.
CSVColumns<SkinColorCSVData> SkinColorCSVData::Columns() {
    return CatalogueColumns<SkinColorCSVData>({
        {"SkinColor", &SkinColorCSVData::SkinColor},
        {"Gender", &SkinColorCSVData::Gender},
    });
}

bool SkinColorCSVData::IsNew_FirstLoginCheck() const {
    return IsNewGrant(Unlocks().IsFirstLoginCheckDaySkinColorItem(Index));
}

CSVColumns<AvatarAnimationCSVData> AvatarAnimationCSVData::Columns() {
    return CatalogueColumns<AvatarAnimationCSVData>({
        {"Gender", &AvatarAnimationCSVData::Gender},
        {"AnimationFileName", &AvatarAnimationCSVData::AnimationFileName},
        {"AnimationFileFolder", &AvatarAnimationCSVData::AnimationFileFolder},
        {"DragWidth", &AvatarAnimationCSVData::DragWidth},
        {"DragHeight", &AvatarAnimationCSVData::DragHeight},
    });
}

bool AvatarAnimationCSVData::IsNew_FirstLoginCheck() const {
    return IsNewGrant(Unlocks().IsFirstLoginCheckDayMotionItem(Index));
}

// ItemType decides which of the derived tables for backgrounds, UI items and speech bubbles
// receives the row; a row of another kind is found only in the full table.
CSVColumns<DecorationItemCSVData> DecorationItemCSVData::Columns() {
    return CatalogueColumns<DecorationItemCSVData>({
        {"DecorationItemType", &DecorationItemCSVData::ItemType},
        {"ObjectFileName", &DecorationItemCSVData::ObjectFileName},
        {"ObjectFileFolder", &DecorationItemCSVData::ObjectFileFolder},
        {"SpeechBubbleWidth", &DecorationItemCSVData::SpeechBubbleWidth},
        {"SpeechBubbleHeight", &DecorationItemCSVData::SpeechBubbleHeight},
        {"SpeechBubbleInputOffsetX", &DecorationItemCSVData::SpeechBubbleInputOffsetX},
        {"SpeechBubbleInputOffsetY", &DecorationItemCSVData::SpeechBubbleInputOffsetY},
        {"SpeechBubbleTextColor", &DecorationItemCSVData::SpeechBubbleTextColor},
        {"SpeechBubbleCharacterLimit", &DecorationItemCSVData::SpeechBubbleCharacterLimit},
        {"ObjectDragSizeX", &DecorationItemCSVData::ObjectDragSizeX},
        {"ObjectDragSizeY", &DecorationItemCSVData::ObjectDragSizeY},
    });
}

bool DecorationItemCSVData::IsNew_FirstLoginCheck() const {
    return IsNewGrant(Unlocks().IsFirstLoginCheckDayDecorationItem(Index));
}

// Goes straight to OfferedColumns, so a package has no purchase type and no first-login day. The
// odd spellings in the quoted names are the file's column names and must change only together with
// the file.
CSVColumns<PackageItemCSVData> PackageItemCSVData::Columns() {
    return OfferedColumns<PackageItemCSVData>({
        {"ADPackage", &PackageItemCSVData::ADPackage},
        {"AdPackgeDuration", &PackageItemCSVData::AdPackgeDuration},
        {"PurchasePartsType", &PackageItemCSVData::PurchasePartsType},
        {"OpenContents", &PackageItemCSVData::OpenContents},
        {"PackageItemNameCode", &PackageItemCSVData::PackageItemNameCode},
        {"PackageItemEXPLANATIONriptionCode", &PackageItemCSVData::PackageItemEXPLANATIONriptionCode},
        {"ViewENDDateTime", &PackageItemCSVData::ViewENDDateTime},
    });
}

// The row holds only a code; the text is looked up at each call.
std::string PackageItemCSVData::PackageItemName() const {
    return LanguageUtility::GetDescription(PackageItemNameCode);
}

std::string PackageItemCSVData::PacakageItemDescription() const {
    return LanguageUtility::GetDescription(PackageItemEXPLANATIONriptionCode);
}

}  // namespace Lumo
