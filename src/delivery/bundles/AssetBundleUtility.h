#pragma once

#include <string>
#include <string_view>

namespace Lumo {

enum class BundleServerType { Dev, DQ, LIVE, Max };

/// Where bundles come from: the content server's folders, and the folders that their assets are named by.
class AssetBundleUtility {
public:
    static constexpr std::string_view AssetBundlesOutputPath = "AssetBundles";
    static constexpr std::string_view DefaultBundlePath = "Assets/Brisomel2/AssetBundles/";
    static constexpr std::string_view BundleforderPath = "AssetBundles";
    static constexpr std::string_view RuntimeforderPath = "RuntimeLoadResource";
    static constexpr std::string_view DefaultforderPath = "DefaultResource";

    /// The folder in every bundle below which its assets lie, with a final slash.
    static std::string AssetRoot();

    /// The address of that type's folder, with a final slash. Empty for a type without one.
    static std::string GetBundleServerURL(BundleServerType type);
    /// Every later download comes from this folder.
    static void SetBundleServer(BundleServerType type);
    static std::string BundleServerURL() { return GetBundleServerURL(_bundleServerType); }
    static BundleServerType CDNType() { return _bundleServerType; }

    /// The folder of the running platform.
    static std::string GetPlatformName();
    /// Empty for a platform without a folder.
    static std::string GetPlatformForAssetBundles(std::string_view platform);

private:
    static inline BundleServerType _bundleServerType = BundleServerType::LIVE;
};

}  // namespace Lumo
