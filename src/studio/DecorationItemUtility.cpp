#include "studio/DecorationItemUtility.h"

#include <algorithm>
#include <unordered_map>

#include "avatar/catalogue/CatalogueRules.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Lumo {

namespace {

using CatalogueRules::Folder;
using Row = DecorationItemCSVData;

/// Where one of a row's pictures lies.
struct Art {
    const Row& row;
    std::string folder;
    std::string name;

    bool IsOnDevice() const { return row.IsDefaultResource || ResourceLoad::IsCached(folder); }
    std::shared_ptr<Sprite> Load() const { return CatalogueRules::LoadArt<Sprite>(row, folder, name, ".png"); }
    std::shared_ptr<Sprite> LoadOr(const char* fallback) const {
        return IsOnDevice() ? Load() : ResourceLoad::Load<Sprite>(fallback);
    }
};

Art PictureOf(const Row& row, const char* folder) {
    return {row, Folder(folder, row.ObjectFileFolder), row.ObjectFileName};
}

Art ThumbnailOf(const Row& row) {
    if (IsPlaceable(row.ItemType)) return PictureOf(row, DecorationItemUtility::UISpriteFolder);
    const char* folder = row.ItemType == DecorationItemType::BG ? DecorationItemUtility::BGSpriteThumbnailFolder : "";
    return {row, Folder(folder, row.ThumbnailFileFolder), row.ThumbnailFileName};
}

}  // namespace

const Row* DecorationItemUtility::GetDecorationItemInfo(int index) {
    return CSVDataManager::DECORATIONITEMINFO.Find(index);
}

DecorationItemUtility::Rows DecorationItemUtility::GetDecorationItemList() {
    Rows rows;
    for (const Row* row : CSVDataManager::DECORATIONITEMINFO.Present()) rows.push_back(row);
    return rows;
}

DecorationItemUtility::Rows DecorationItemUtility::GetDecorationItemInfoList(
    const std::vector<DecorationItemType>& types, PurchaseType purchaseType, bool isDefaultSorting) {
    return CatalogueRules::DecorationRows(types, purchaseType, isDefaultSorting);
}

DecorationItemUtility::Rows DecorationItemUtility::GetDecorationItemInfoList(DecorationItemType type,
                                                                             PurchaseType purchaseType) {
    return GetDecorationItemInfoList({type}, purchaseType, false);
}

DecorationItemUtility::Rows DecorationItemUtility::GetOfferedList(DecorationItemType type) {
    const LocalPurchaseInfoData& unlocks = OffLineDataManager::Instance().PurchaseInfo();
    const auto& table = type == DecorationItemType::BG   ? CSVDataManager::BG_ITEMINFO
                        : type == DecorationItemType::UI ? CSVDataManager::UI_ITEMINFO
                                                         : CSVDataManager::SPEECH_ITEMINFO;
    return CatalogueRules::VisibleRows(table.Present(), [&](const Row& row) {
        return row.ItemType == type &&
               (!row.IsFirstLoginCheckDayCountState() || unlocks.IsFirstLoginCheckDayDecorationItem(row.Index));
    });
}

bool DecorationItemUtility::IsContainsNewItem(DecorationItemType type) {
    const auto isNew = [type](const Row& row) { return row.ItemType == type && row.IsNew(); };
    return !CatalogueRules::VisibleRows(CSVDataManager::DECORATIONITEMINFO.Filled(), isNew).empty();
}

std::shared_ptr<Sprite> DecorationItemUtility::GetBGSprite(int index) {
    const Row* row = GetDecorationItemInfo(index);
    return row && row->ItemType == DecorationItemType::BG ? PictureOf(*row, BGSpriteFolder).Load() : nullptr;
}

std::shared_ptr<Sprite> DecorationItemUtility::GetUISprite(int index) {
    const Row* row = GetDecorationItemInfo(index);
    return row ? PictureOf(*row, UISpriteFolder).LoadOr(DefaultThumbnailResourcePath) : nullptr;
}

std::shared_ptr<Sprite> DecorationItemUtility::GetUIThumbnail(int index) {
    // The picture inside a picker's cell, in units of a canvas 720 wide and 1280 high.
    constexpr float CellPicture = 90;
    static std::unordered_map<int, std::weak_ptr<Sprite>> shown;
    if (std::shared_ptr<Sprite> thumbnail = shown[index].lock()) return thumbnail;
    std::shared_ptr<Sprite> picture = GetUISprite(index);
    if (!picture || !picture->texture) return picture;
    const glm::ivec2 target = Engine::Texture::LargestTarget();
    const float scale = std::max({float(target.x) / 720, float(target.y) / 1280, 1.0f});
    const int side = static_cast<int>(std::ceil(CellPicture * scale));
    if (glm::all(glm::lessThanEqual(picture->texture->HeldSize(), glm::ivec2(side)))) return picture;
    std::shared_ptr<Engine::Texture> reduced = picture->texture->HeldAtMost({side, side});
    if (!reduced) return picture;
    auto thumbnail = std::make_shared<Sprite>(*picture);
    thumbnail->texture = std::move(reduced);
    shown[index] = thumbnail;
    return thumbnail;
}

std::shared_ptr<Sprite> DecorationItemUtility::GetDecorationItemThumbnail(int index) {
    const Row* row = GetDecorationItemInfo(index);
    if (!row) return nullptr;
    return ThumbnailOf(*row).LoadOr(row->ItemType == DecorationItemType::BG ? DefaultBGThumbnailResourcePath
                                                                            : DefaultThumbnailResourcePath);
}

std::shared_ptr<Sprite> DecorationItemUtility::QuestionMark() {
    return ResourceLoad::Load<Sprite>(DefaultThumbnailResourcePath);
}

std::optional<std::string> DecorationItemUtility::GetDecorationItemBuindleName(int index) {
    const Row* row = GetDecorationItemInfo(index);
    if (!row || row->ItemType == DecorationItemType::None) return std::nullopt;
    return PictureOf(*row, IsPlaceable(row->ItemType) ? UISpriteFolder : BGSpriteFolder).folder;
}

bool DecorationItemUtility::IsValidThumbnailBundle(int index) {
    const Row* row = GetDecorationItemInfo(index);
    return row && ThumbnailOf(*row).IsOnDevice();
}

}  // namespace Lumo
