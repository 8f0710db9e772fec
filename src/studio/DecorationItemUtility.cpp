/*
 * Looks up decoration rows and loads their pictures. A row is first turned into an Art, which
 * knows the folder and file name and whether they are on the device; the sprite getters then load
 * it or fall back to a question mark. List queries go through CatalogueRules, which applies
 * visibility. GetUIThumbnail adds a small cached copy for pickers, made by SmallCopy.
 */
#include "studio/DecorationItemUtility.h"

#include <algorithm>
#include <unordered_map>

#include "avatar/catalogue/CatalogueRules.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "ui/capture/TextureExtension.h"

namespace Lumo {

namespace {

using CatalogueRules::Folder;
using Row = DecorationItemCSVData;

/// Where one of a row's pictures lies.
struct Art {
    // Held by reference, so an Art must not outlive the table row it was made from.
    const Row& row;
    // Serves both as the path of the picture and as the name under which the bundle cache is
    // asked.
    std::string folder;
    std::string name;

    bool IsOnDevice() const { return row.IsDefaultResource || ResourceLoad::IsCached(folder); }
    std::shared_ptr<Sprite> Load() const { return CatalogueRules::LoadArt<Sprite>(row, folder, name, ".png"); }
    std::shared_ptr<Sprite> LoadOr(const char* fallback) const {
        // The fallback covers only an absent bundle. If the bundle is there but the load fails,
        // the caller gets whatever Load returned.
        return IsOnDevice() ? Load() : ResourceLoad::Load<Sprite>(fallback);
    }
};

Art PictureOf(const Row& row, const char* folder) {
    return {row, Folder(folder, row.ObjectFileFolder), row.ObjectFileName};
}

/// A copy of the sprite's own rectangle, held at no more than `side` texels across and down; null where none can be
/// made. A sprite that is a whole picture is copied from its file when first drawn; one cut from a sheet that others
/// share is cut out now.
std::shared_ptr<Sprite> SmallCopy(const Sprite& sprite, int side) {
    const Engine::Texture& picture = *sprite.texture;
    const Vec2 size(picture.Width(), picture.Height());
    // The corners are sorted first because v runs downward here: the lower left corner has the
    // larger v. On a 1024 by 1024 sheet, corners (0.25, 0.5) and (0.5, 0.25) give the texels from
    // (256, 256) to (512, 512).
    const glm::ivec2 from(glm::round(glm::min(sprite.uvLowerLeft, sprite.uvUpperRight) * size));
    const glm::ivec2 to(glm::round(glm::max(sprite.uvLowerLeft, sprite.uvUpperRight) * size));
    const glm::ivec2 own = to - from;
    if (own.x <= 0 || own.y <= 0) return nullptr;
    const bool isWhole = from == glm::ivec2(0) && to == glm::ivec2(size);
    // A whole picture already held this small gains nothing from a copy; null tells the caller to
    // use the original.
    if (isWhole && glm::all(glm::lessThanEqual(picture.HeldSize(), glm::ivec2(side)))) return nullptr;
    std::shared_ptr<Engine::Texture> small;
    if (isWhole) {
        small = picture.HeldAtMost({side, side});
    } else {
        const Bitmap cut = picture.ToBitmap().Cropped(from.x, from.y, own.x, own.y);
        // One scale for both axes keeps the proportions, and the limit of 1 prevents enlarging.
        // With a side of 135, a cut of 256 by 200 scales by about 0.527 and is held at 135 by 106,
        // the fraction rounded up.
        const float scale = std::min({float(side) / float(own.x), float(side) / float(own.y), 1.0f});
        const glm::ivec2 held = glm::max(glm::ivec2(glm::ceil(Vec2(own) * scale)), glm::ivec2(1));
        using Filter = TextureExtension::FilterMode;
        // An empty cut leaves the texture null, which ends in a null result below. Resizing is
        // skipped when the size already fits.
        if (!cut.Empty())
            small = Engine::Texture::FromBitmap(
                held == own ? cut : TextureExtension::ResizeTexture(cut, held.x, held.y, Filter::Average));
    }
    if (!small) return nullptr;
    // Copies the sprite's other properties, then replaces the texture. The corners must change
    // with it: the new texture holds this picture alone, so the old sheet corners would select
    // only a part of it.
    auto copy = std::make_shared<Sprite>(sprite);
    copy->texture = std::move(small);
    copy->uvLowerLeft = {0, 1};
    copy->uvUpperRight = {1, 0};
    return copy;
}

Art ThumbnailOf(const Row& row) {
    // Stickers and bubbles use the placed picture itself; a background has a separate, smaller
    // file in its own folder.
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
    // Types other than background and sticker read the speech table, and the type test below then
    // keeps only rows that match.
    const auto& table = type == DecorationItemType::BG   ? CSVDataManager::BG_ITEMINFO
                        : type == DecorationItemType::UI ? CSVDataManager::UI_ITEMINFO
                                                         : CSVDataManager::SPEECH_ITEMINFO;
    return CatalogueRules::VisibleRows(table.Present(), [&](const Row& row) {
        // A row tied to a first-login day is offered only once the saved purchase data lists its
        // index; other rows need no unlock.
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
    // Unlike the sticker getters, this does not substitute a question mark.
    return row && row->ItemType == DecorationItemType::BG ? PictureOf(*row, BGSpriteFolder).Load() : nullptr;
}

std::shared_ptr<Sprite> DecorationItemUtility::GetUISprite(int index) {
    const Row* row = GetDecorationItemInfo(index);
    return row ? PictureOf(*row, UISpriteFolder).LoadOr(DefaultThumbnailResourcePath) : nullptr;
}

std::shared_ptr<Sprite> DecorationItemUtility::GetUIThumbnail(int index) {
    // The picture inside a picker's cell, in units of a canvas 720 wide and 1280 high.
    constexpr float CellPicture = 90;
    const Row* row = GetDecorationItemInfo(index);
    if (!row) return nullptr;
    // An item's copy is remembered while a cell shows it. The stand-in, shared by every item whose bundle is away, is
    // remembered as itself: never as an item's, which would keep it after the bundle has arrived.
    static std::unordered_map<int, std::weak_ptr<Sprite>> shown;
    static std::weak_ptr<Sprite> standIn;
    const Art art = PictureOf(*row, UISpriteFolder);
    // Asked once, so that the slot chosen and the picture loaded always belong together.
    const bool isOwn = art.IsOnDevice();
    // Indexing creates an empty entry for a new item, which simply fails to lock. The reference
    // stays valid until the end, as nothing erases from the map.
    std::weak_ptr<Sprite>& remembered = isOwn ? shown[index] : standIn;
    if (std::shared_ptr<Sprite> copy = remembered.lock()) return copy;
    std::shared_ptr<Sprite> picture = isOwn ? art.Load() : QuestionMark();
    // Nothing to shrink, and nothing is remembered, so the next call tries the load again.
    if (!picture || !picture->texture) return picture;
    const glm::ivec2 target = Engine::Texture::LargestTarget();
    // The larger ratio is used so that the copy suffices in both directions. A target of 1080 by
    // 1920 gives 1.5 and a side of 135 texels; targets below 720 by 1280 still get 90.
    const float scale = std::max({float(target.x) / 720, float(target.y) / 1280, 1.0f});
    std::shared_ptr<Sprite> copy = SmallCopy(*picture, static_cast<int>(std::ceil(CellPicture * scale)));
    // Without a copy the full picture is used and left out of the cache.
    if (!copy) return picture;
    remembered = copy;
    return copy;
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
    // A row without a type has no bundle, just like an unknown index.
    if (!row || row->ItemType == DecorationItemType::None) return std::nullopt;
    // This names the bundle of the full picture. For a background it differs from the thumbnail's
    // bundle, which IsValidThumbnailBundle asks about, so one may be on the device without the
    // other.
    return PictureOf(*row, IsPlaceable(row->ItemType) ? UISpriteFolder : BGSpriteFolder).folder;
}

bool DecorationItemUtility::IsValidThumbnailBundle(int index) {
    const Row* row = GetDecorationItemInfo(index);
    // Also true for built-in rows, which need no bundle.
    return row && ThumbnailOf(*row).IsOnDevice();
}

}  // namespace Lumo
