/*
 * Looks up skin colours by index and lists them by gender, and by source if asked. Both list
 * overloads share one path: the second takes the unsorted result of the first, filters it and then
 * applies its own order. Rows are handed out as pointers, not copies.
 */
#include "avatar/catalogue/SkinColorUtility.h"

#include "avatar/catalogue/CatalogueRules.h"
#include "data/tables/CSVDataManager.h"
#include "data/text/ParseUtility.h"

namespace Lumo {

const SkinColorCSVData* SkinColorUtility::GetSkinColorInfo(int index) {
    return CSVDataManager::SKINCOLOR.Find(index);
}

SkinColorUtility::Rows SkinColorUtility::GetSkinColorList(Gender gender, bool isDefaultSorting) {
    if (gender == Gender::None) return {};
    // `None` has already returned, so any gender but `Male` reads the female table.
    const auto& table = gender == Gender::Male ? CSVDataManager::SKINCOLOR_MALE : CSVDataManager::SKINCOLOR_FEMALE;
    Rows rows = CatalogueRules::VisibleRows(table.Filled(), [](const SkinColorCSVData&) { return true; });
    if (isDefaultSorting) CatalogueRules::SortByNovelty(rows);
    return rows;
}

SkinColorUtility::Rows SkinColorUtility::GetSkinColorList(Gender gender, PurchaseType purchaseType,
                                                          bool isDefaultSorting) {
    // Asks for no sorting, because the order wanted here is by source and is applied after the
    // filter.
    Rows rows = GetSkinColorList(gender, false);
    std::erase_if(rows, [&](const SkinColorCSVData* row) { return row->PurchaseType != purchaseType; });
    if (isDefaultSorting) CatalogueRules::SortBySource(rows);
    return rows;
}

Color SkinColorUtility::GetSkinColor(int index) {
    const SkinColorCSVData* row = GetSkinColorInfo(index);
    return row ? ParseUtility::TryParseColor(row->SkinColor).value_or(Color::White()) : Color::White();
}

}  // namespace Lumo
