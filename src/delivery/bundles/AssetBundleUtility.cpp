#include "delivery/bundles/AssetBundleUtility.h"

#include <fmt/format.h>

#include "delivery/bundles/AssetBundleManager.h"
#include "platform/Device.h"

namespace Lumo {

std::string AssetBundleUtility::AssetRoot() {
    return fmt::format("{}{}/", DefaultBundlePath, RuntimeforderPath);
}

std::string AssetBundleUtility::GetBundleServerURL(BundleServerType type) {
    constexpr std::array folders{"corvane2-dev/", "corvane2-ios/", "corvane2-live/"};
    const auto index = static_cast<size_t>(type);
    return index < folders.size() ? Platform::Device::Current().config.ContentRoot() + folders[index] : "";
}

void AssetBundleUtility::SetBundleServer(BundleServerType type) {
    _bundleServerType = type;
    AssetBundleManager::Instance().SetDevelopmentAssetBundleServer();
}

std::string AssetBundleUtility::GetPlatformName() {
    return GetPlatformForAssetBundles(Platform::Device::Current().PlatformName());
}

std::string AssetBundleUtility::GetPlatformForAssetBundles(std::string_view platform) {
    for (const char* folder : {"OSX", "Windows", "iOS", "Android", "WebGL"}) {
        if (platform == folder) return folder;
    }
    return {};
}

}  // namespace Lumo
