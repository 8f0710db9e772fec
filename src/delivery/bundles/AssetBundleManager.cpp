#include "delivery/bundles/AssetBundleManager.h"

#include "delivery/bundles/AssetBundleUtility.h"
#include "engine/Console.h"
#include "platform/Device.h"

namespace Lumo {

AssetBundleManager& AssetBundleManager::Instance() {
    static AssetBundleManager instance;
    return instance;
}

AssetBundleManager::AssetBundleManager()
    : _cache(Platform::Device::Current().dataFolder->Path()),
      _bundleInfo(Platform::Device::Current().dataFolder->Path()) {
    SetSourceAssetBundleURL();
}

void AssetBundleManager::SetSourceAssetBundleURL() {
    _baseDownloadingURL = AssetBundleUtility::BundleServerURL() + AssetBundleUtility::GetPlatformName() + "/";
}

bool AssetBundleManager::IsCached(const std::string& bundleName) const {
    return _cache.Has(bundleName) && GetAssetBundleHash(bundleName) == _bundleInfo.GetBundleHash(bundleName);
}

BundleHash128 AssetBundleManager::GetAssetBundleHash(const std::string& bundleName) const {
    return _assetBundleManifest ? _assetBundleManifest->HashOf(bundleName) : _bundleInfo.GetBundleHash(bundleName);
}

std::string AssetBundleManager::GetRemapVariantName(const std::string& assetBundleName) const {
    if (!_assetBundleManifest) return assetBundleName;
    const std::string base = assetBundleName.substr(0, assetBundleName.find('.')) + '.';
    for (const std::string& candidate : _assetBundleManifest->NamesWithVariant()) {
        if (candidate.starts_with(base)) return candidate;
    }
    return assetBundleName;
}

void AssetBundleManager::HashCachingDataDelete() {
    if (!_assetBundleManifest) return;
    for (const HashInfo& entry : std::vector(_bundleInfo.Hashes())) {
        if (_assetBundleManifest->HashOf(entry._bundleName).IsValid()) continue;
        _cache.Delete(entry._bundleName);
        _bundleInfo.RemoveBundleInfo(entry._bundleName);
    }
}

void AssetBundleManager::DeleteCachingData(const std::string& bundleName) {
    const std::string name = StoredName(bundleName);
    _cache.Delete(name);
    if (!_bundleInfo.RemoveBundleInfo(name)) return;
    if (const Platform::ErrorText error = _bundleInfo.SaveBundleHashInfo(); !error.empty()) Console::Error(error);
}

}  // namespace Lumo
