#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/CatalogueRows.h"
#include "delivery/bundles/ResourceLoad.h"

namespace Engine {
struct Sprite;
}

/// What the item catalogues have in common: which rows they list, in what order, and where a row's art lies.
namespace Lumo::CatalogueRules {

constexpr const char* DefaultThumbnailResourcePath = "Textures/DefaultThumbnail/question mark_01";

/// The visible rows of `table` that `accepts` takes, in the table's order.
template <class Table, class Test>
auto VisibleRows(const Table& table, Test accepts) {
    std::vector<std::remove_cvref_t<decltype(*table.begin())>> rows;
    for (const auto* row : table)
        if (row->IsView() && accepts(*row)) rows.push_back(row);
    return rows;
}

/// By rising `rank`, and within one rank by falling index.
template <class Row, class Rank>
void SortBy(std::vector<const Row*>& rows, Rank rank) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row* a, const Row* b) {
        return std::pair(rank(*a), b->Index) < std::pair(rank(*b), a->Index);
    });
}

/// New before old, and within each built-in before downloaded.
template <class Row>
void SortBySource(std::vector<const Row*>& rows) {
    SortBy(rows, [](const Row& row) { return (row.IsNew() ? 0 : 2) + (row.IsDefaultResource ? 0 : 1); });
}

/// Just granted, then new, then the rest.
template <class Row>
void SortByNovelty(std::vector<const Row*>& rows) {
    SortBy(rows, [](const Row& row) { return row.IsNew_FirstLoginCheck() ? 0 : row.IsNew() ? 1 : 2; });
}

/// The visible decorations of those kinds that are obtained so; with `isDefaultSorting` by `SortBySource`, else in
/// the table's order. The decoration catalogue lists these, and the pickers order them.
std::vector<const DecorationItemCSVData*> DecorationRows(const std::vector<DecorationItemType>& types,
                                                         PurchaseType purchaseType, bool isDefaultSorting);

/// `folder`, with `subFolder` behind it unless that is empty. It is also the name of the folder's bundle.
std::string Folder(const std::string& folder, const std::string& subFolder);

/// A file of `row`, from the built-in resources or from the bundle `folder`. Null when it cannot be loaded.
template <class T>
std::shared_ptr<T> LoadArt(const OfferedRow& row, const std::string& folder, const std::string& name,
                           const std::string& extension) {
    if (name.empty()) return nullptr;
    const std::string path = folder + "/" + name;
    return row.IsDefaultResource ? ResourceLoad::Load<T>(path) : ResourceLoad::Load<T>(folder, path + extension, false);
}

/// There is such a row, and its thumbnail is built in or its bundle on the device.
bool HasThumbnail(const OfferedRow* row, const std::string& thumbnailFolder);
/// Null without a row; the question mark while the bundle is missing, so that a list never waits for a download.
std::shared_ptr<Sprite> Thumbnail(const OfferedRow* row, const std::string& thumbnailFolder);

}  // namespace Lumo::CatalogueRules
