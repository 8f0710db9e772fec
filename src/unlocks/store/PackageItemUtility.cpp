/*
 * Looks up the rows of the package table for the store, and tells which kinds of content the last
 * started package opens. The list methods build on each other: the advertisement list is the
 * sorted list of visible rows with the others removed. The new marks read the saved record of the
 * last package, after turning a category into its purchase kind where needed.
 */
#include "unlocks/store/PackageItemUtility.h"

#include <algorithm>

#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "engine/render/Sprite.h"

namespace Lumo {
namespace {

using Kind = PurchasePartsType;

// Read in both directions by the two conversions below, so a new category needs just one line
// here.
constexpr std::pair<Parts, Kind> KindsOfCategories[] = {
    {Parts::SkinColor, Kind::SkinColor},
    {Parts::Hair, Kind::Hair},
    {Parts::Face, Kind::Face},
    {Parts::Eyes, Kind::Eyes},
    {Parts::EyesBrow, Kind::EyesBrow},
    {Parts::Mouth, Kind::Mouth},
    {Parts::Jacket, Kind::Jacket},
    {Parts::Pants, Kind::Pants},
    {Parts::Shoes, Kind::Shoes},
    {Parts::Set, Kind::Set},
    {Parts::HairAccessory, Kind::HairAccessory},
    {Parts::EyeGlasses, Kind::EyeGlasses},
    {Parts::Necklace, Kind::Necklace},
    {Parts::EarRing, Kind::EarRing},
    {Parts::Hand, Kind::Hand},
    {Parts::Bag, Kind::Bag},
};

const LocalPurchaseInfoData::ADPackage& LastPackage() {
    return OffLineDataManager::Instance().PurchaseInfo().AdPackage;
}

}  // namespace

const PackageItemCSVData* PackageItemUtility::GetPackageItemInfo(int index) {
    return CSVDataManager::PACKAGE_ITEM_INFO.Find(index);
}

std::vector<const PackageItemCSVData*> PackageItemUtility::GetPackageItemList(bool sorting) {
    std::vector<const PackageItemCSVData*> rows;
    for (const PackageItemCSVData* row : CSVDataManager::PACKAGE_ITEM_INFO.Filled())
        if (row->IsView()) rows.push_back(row);
    if (sorting) {
        // Compares in descending order, with true above false: a new 3, an old 9 and a new 5
        // become 5, 3, 9.
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b) { return std::pair(a->IsNew(), a->Index) > std::pair(b->IsNew(), b->Index); });
    }
    return rows;
}

std::vector<const PackageItemCSVData*> PackageItemUtility::GetAdPackageList() {
    std::vector<const PackageItemCSVData*> rows = GetPackageItemList(true);
    std::erase_if(rows, [](auto* row) { return !row->IsADPackge(); });
    return rows;
}

std::shared_ptr<Sprite> PackageItemUtility::GetPackageItemThumbnailImage(int index) {
    const PackageItemCSVData* row = GetPackageItemInfo(index);
    if (!row) return nullptr;
    std::string folder = "Textures/PackageItemThumbnail";
    // With folder F and file N the path ends in PackageItemThumbnail/F/N; without a folder, N
    // follows directly.
    if (!row->ThumbnailFileFolder.empty()) folder += "/" + row->ThumbnailFileFolder;
    const std::string path = folder + "/" + row->ThumbnailFileName;
    // A default resource is loaded by its path without an extension, any other by its folder and
    // the path with .png.
    return row->IsDefaultResource ? ResourceLoad::Load<Sprite>(path)
                                  : ResourceLoad::Load<Sprite>(folder, path + ".png", false);
}

int64_t PackageItemUtility::GetAdPackageDuration(int index) {
    const PackageItemCSVData* row = GetPackageItemInfo(index);
    return row ? row->AdPackgeDuration : 0;
}

Kind PackageItemUtility::PartsTypeConvertPurchasePartsType(Parts parts) {
    for (const auto& [category, kind] : KindsOfCategories)
        if (category == parts) return kind;
    return Kind::None;
}

// Set has no way back: Parts::Set becomes Kind::Set, but Kind::Set gives Parts::None, like a kind
// that is not in the table.
Parts PackageItemUtility::PurchasePartsTypeConvertParts(Kind kind) {
    for (const auto& [category, itsKind] : KindsOfCategories)
        if (itsKind == kind && kind != Kind::Set) return category;
    return Parts::None;
}

bool PackageItemUtility::IsPurchaseNewMark(Parts parts) {
    return LastPackage().Opens(PartsTypeConvertPurchasePartsType(parts));
}

bool PackageItemUtility::IsPurchaseNewMark(Kind kind) {
    // The end time is compared on each call, so this mark goes out by itself, even while the
    // record still names the package.
    return DateTime::FromBinary(LastPackage().EndTime) >= TimeUtility::GetCurrentTime() && LastPackage().Opens(kind);
}

}  // namespace Lumo
