/*
 * Turns a bundle name and an asset name into a place, which is a source plus a path without
 * extension, and leaves the typed load to the templates of the header. Locate and LocateAsync
 * share PlaceIn, so both pick the asset by the same rules. The rest passes cache and size
 * questions on to the bundle manager and puts sizes into readable form.
 */
#include "delivery/bundles/ResourceLoad.h"

#include <fmt/format.h>

#include "core/CommonUtility.h"
#include "delivery/bundles/AssetBundleManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Font.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

AssetBundleManager& Manager() {
    return AssetBundleManager::Instance();
}

// Applies the variant mapping first and converts the result, so loading and IsCached ask for a
// bundle under the same name.
std::string CacheName(const std::string& bundleName) {
    return StoredName(Manager().GetRemapVariantName(bundleName));
}

/// Each asset type adds the extension of its own baked form.
std::string WithoutExtension(const std::string& name) {
    return StoredName(std::filesystem::path(name).replace_extension().string());
}

ResourceLoad::Place PlaceIn(const AssetBundleManager::Loaded& loaded, const ResourceLoad::AssetName& assetName) {
    if (!loaded) return {};
    // The name is not looked up here. A wrong one still gives a source, and the miss shows only
    // when the asset itself is loaded.
    if (assetName) return {loaded->_assetBundle, WithoutExtension(*assetName)};
    const std::vector<std::string> files = loaded->_assetBundle->Files();
    if (files.empty()) return {};
    return {loaded->_assetBundle, WithoutExtension(files.front())};
}

// Both parameters are taken by value, because the routine resumes after its caller's variables are
// gone.
Routine AnswerNextFrame(ResourceLoad::Place place, std::function<void(const ResourceLoad::Place&)> found) {
    if (place.source) co_await Wait::NextFrame();
    found(place);
}

// Tries the types from left to right and stops at the first that loads. The result holds a
// shared_ptr of exactly that type, so a caller has to cast to the same one.
template <class First, class... Others>
std::any LoadFirstOf(const std::string& path) {
    if (std::shared_ptr<First> asset = Resources().Load<First>(path)) return asset;
    if constexpr (sizeof...(Others) > 0) return LoadFirstOf<Others...>(path);
    return {};
}

}  // namespace

std::any ResourceLoad::Load(const std::string& path) {
    return LoadFirstOf<Template, Model, Sprite, AudioClip, TextAsset, Font>(path);
}

ResourceLoad::Place ResourceLoad::Locate(const std::string& bundleName, const AssetName& assetName) {
    return PlaceIn(Manager().Load(CacheName(bundleName)), assetName);
}

void ResourceLoad::LocateAsync(const std::string& bundleName, const AssetName& assetName,
                               std::function<void(const Place&)> found) {
    Manager().LoadAsync(CacheName(bundleName),
                        [assetName, found = std::move(found)](const AssetBundleManager::Loaded& loaded) {
                            CommonUtility::StartRoutine(AnswerNextFrame(PlaceIn(loaded, assetName), found));
                        });
}

// Needs a place with a source, and the cast needs that source to be a bundle, as PlaceIn provides.
ResourceLoad::Names ResourceLoad::PathsWithSubAssets(const Place& place) {
    Names paths{place.path};
    for (const std::string& file : static_cast<const Bundle&>(*place.source).Files()) {
        const std::string path = WithoutExtension(file);
        // The slash keeps neighbours out: "ui/icon" takes "ui/icon/a" but not "ui/icons/a". Files
        // that differ only in extension give the same path, and one that directly follows its twin
        // is dropped.
        if (path.starts_with(place.path + '/') && path != paths.back()) paths.push_back(path);
    }
    return paths;
}

bool ResourceLoad::IsCached(const std::string& bundleName) {
    return Manager().IsCached(CacheName(bundleName));
}

void ResourceLoad::DeleteCachingData(const std::string& bundleName) {
    Manager().DeleteCachingData(bundleName);
}

void ResourceLoad::ClearBundle(const std::string& bundleName, bool unloadAllLoadedObjects) {
    Manager().ClearAssetBundle(bundleName, unloadAllLoadedObjects);
}

std::string ResourceLoad::GetFileSize(int64_t count) {
    constexpr std::pair<int64_t, const char*> units[] = {{1 << 30, "GB"}, {1 << 20, "MB"}, {1 << 10, "KB"}};
    for (const auto& [unit, name] : units) {
        // The first unit that fits at least once wins: 1536 is below one MB, and as 1536 / 1024 it
        // gives "1.5 KB". Zero and negative counts fit no unit and end as "0 Bytes".
        const double amount = static_cast<double>(count) / static_cast<double>(unit);
        if (amount >= 1) return fmt::format("{} {}", std::round(amount * 100) / 100, name);
    }
    return fmt::format("{} Bytes", std::max<int64_t>(count, 0));
}

std::string ResourceLoad::GetBundleFileSize(const Names& bundleSizeList) {
    return GetFileSize(GetFileSize(bundleSizeList));
}

int64_t ResourceLoad::GetFileSize(const std::string& bundleName) {
    return Manager().BundleInfo().GetBundleFileSize(bundleName);
}

int64_t ResourceLoad::GetFileSize(const Names& bundleSizeList) {
    return Manager().BundleInfo().GetBundleFileSize(bundleSizeList);
}

int64_t ResourceLoad::GetMBSize(int64_t size) {
    // The fraction is cut off, so 1.5 MB counts as 1.
    return static_cast<int64_t>(static_cast<float>(size) / (1 << 20));
}

bool ResourceLoad::CheckAvailableSpace(int64_t fileSize) {
    // A size of zero or less passes without asking the disk. It must be tested first, for a
    // negative number would turn into a huge one in the unsigned comparison.
    return fileSize <= 0 || static_cast<uint64_t>(fileSize) <= Platform::Device::Current().dataFolder->FreeBytes();
}

}  // namespace Lumo
