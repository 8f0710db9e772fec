/*
 * Lists wearable items and finds their models and pictures. The filtered lists start from
 * `VisibleParts`, which picks the gender's table and the category, and are then narrowed or
 * sorted; questions about one item look it up by index in `PARTSINFO`. `GetPartsType` decides both
 * where an item is listed and which folder its model comes from, so one that covers several
 * categories counts as a set in both.
 */
#include "avatar/catalogue/PartsUtility.h"

#include "avatar/catalogue/CatalogueRules.h"
#include "data/tables/CSVDataManager.h"
#include "engine/render/model/Model.h"

namespace Lumo {
namespace {

PartsUtility::Rows VisibleParts(Gender gender, Parts category) {
    // Without this, None would be given the female table below.
    if (gender == Gender::None) return {};
    const auto& table = gender == Gender::Male ? CSVDataManager::PARTSINFO_MALE : CSVDataManager::PARTSINFO_FEMALE;
    // The row's category is mapped before the comparison, so an item that covers both jacket and
    // pants is found under `Parts::Set` and under neither of the two.
    return CatalogueRules::VisibleRows(
        table.Filled(), [&](const PartsCSVData& row) { return PartsUtility::GetPartsType(row.Parts) == category; });
}

std::string ObjectFolder(const PartsCSVData& row) {
    return CatalogueRules::Folder(PartsUtility::GetPartsObjectPath(PartsUtility::GetPartsType(row.Parts)),
                                  row.ObjectFileFolder);
}

}  // namespace

const std::map<Parts, std::string> PartsUtility::PartsFolerPath{
    {Parts::SkinColor, "Parts/N"}, {Parts::Hair, "Parts/H"},          {Parts::Face, "Parts/F"},
    {Parts::Eyes, "Parts/E"},      {Parts::EyesBrow, "Parts/Y"},      {Parts::Mouth, "Parts/O"},
    {Parts::Jacket, "Parts/J"},    {Parts::Pants, "Parts/P"},         {Parts::Shoes, "Parts/S"},
    {Parts::Set, "Parts/T"},       {Parts::HairAccessory, "Parts/I"}, {Parts::EyeGlasses, "Parts/U"},
    {Parts::Necklace, "Parts/K"},  {Parts::EarRing, "Parts/R"},       {Parts::Hand, "Parts/A"},
    {Parts::Bag, "Parts/B"},
};

const PartsCSVData* PartsUtility::GetPartsInfo(int partsIndex) {
    return CSVDataManager::PARTSINFO.Find(partsIndex);
}

const CSVDictionary<int, PartsCSVData>& PartsUtility::GetPartsInfoList() {
    return CSVDataManager::PARTSINFO.Present();
}

PartsUtility::Rows PartsUtility::GetPartsInfoList(Gender gender, Parts parts, PurchaseType purchaseType,
                                                  bool isDefaultSorting) {
    Rows rows = VisibleParts(gender, parts);
    std::erase_if(rows, [&](const PartsCSVData* row) { return row->PurchaseType != purchaseType; });
    if (isDefaultSorting) CatalogueRules::SortBySource(rows);
    return rows;
}

PartsUtility::Rows PartsUtility::GetPartsInfoList(Gender gender, Parts parts, bool isDefaultSorting) {
    Rows rows = VisibleParts(gender, parts);
    if (isDefaultSorting) CatalogueRules::SortByNovelty(rows);
    return rows;
}

bool PartsUtility::IsWearableBy(const PartsCSVData& row, Gender gender) {
    if (gender == Gender::None) return true;
    // Only the opposite gender is refused, so a row of None fits both figures.
    return row.Gender != (gender == Gender::Male ? Gender::Female : Gender::Male);
}

bool PartsUtility::IsContainsNewItem(Parts parts, Gender gender) {
    const Rows rows = VisibleParts(gender, parts);
    // Just granted items count as new here, which they do not for motions.
    return std::any_of(rows.begin(), rows.end(),
                       [](const PartsCSVData* row) { return row->IsNew() || row->IsNew_FirstLoginCheck(); });
}

ZoomType PartsUtility::GetZoomType(Parts parts) {
    if (parts == Parts::Set) return ZoomType::None;
    // The first row of exactly this category answers for the whole of it, even if that row is
    // hidden. A category without rows gives None.
    for (const PartsCSVData* row : GetPartsInfoList())
        if (row->Parts == parts) return row->zoomType;
    return ZoomType::None;
}

std::string PartsUtility::GetPartsObjectPath(Parts parts) {
    const auto found = PartsFolerPath.find(parts);
    return found == PartsFolerPath.end() ? "" : found->second;
}

std::optional<std::string> PartsUtility::GetPartsObjectBundleName(int partsIndex) {
    const PartsCSVData* row = GetPartsInfo(partsIndex);
    // A built-in model lies in no bundle, so a value returned from here names one that the item
    // needs.
    if (!row || row->IsDefaultResource) return std::nullopt;
    return ObjectFolder(*row);
}

std::shared_ptr<const Model> PartsUtility::GetPartsObject(int partsIndex) {
    const PartsCSVData* row = GetPartsInfo(partsIndex);
    // The row is checked before `ObjectFolder` reads it. The extension is used only for a file in
    // a bundle.
    return row ? CatalogueRules::LoadArt<Model>(*row, ObjectFolder(*row), row->ObjectFileName, ".glb") : nullptr;
}

std::shared_ptr<Sprite> PartsUtility::GetPartsThumbnailImage(int partsIndex) {
    // An unknown index gives null, not the question mark.
    return CatalogueRules::Thumbnail(GetPartsInfo(partsIndex), PartsThumbnailFolder);
}

bool PartsUtility::IsValidThumbnailBundle(int partsIndex) {
    return CatalogueRules::HasThumbnail(GetPartsInfo(partsIndex), PartsThumbnailFolder);
}

}  // namespace Lumo
