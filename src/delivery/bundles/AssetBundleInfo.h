#pragma once

#include <filesystem>

#include "core/Lumo.h"
#include "engine/assets/BundleManifest.h"
#include "engine/reflect/Object.h"
#include "platform/Errors.h"

namespace Lumo {

struct HashInfo {
    std::string _bundleName;
    std::string _bundleHash;

    REFLECTED_RECORD(HashInfo)
};

/// The manifest hash with which each cached bundle was downloaded, in the order they were first recorded.
struct BundleHash {
    std::vector<HashInfo> _bundleHashInfo;

    REFLECTED_RECORD(BundleHash)
};

struct Filesizeinfo {
    std::string _bundlePath;
    int64_t _bundleSize = 0;

    REFLECTED_RECORD(Filesizeinfo)
};

/// The server's list of bundle sizes, in bytes.
struct BundleFileInfo {
    bool FileValidCheck(const std::string& path, int64_t size) const;

    std::vector<Filesizeinfo> _bundleFileinfoList;

    REFLECTED_RECORD(BundleFileInfo)
};

/// The two list files beside the bundle cache. One that cannot be read is deleted, and the list in memory stays.
class AssetBundleInfo {
public:
    static constexpr const char* HashFileName = "bundleInfo.data";
    static constexpr const char* SizeFileName = "bundlefileInfo.data";
    /// The most bytes of a list or a table that are read or downloaded; a bundle may be as large as any request.
    static constexpr size_t ListSizeLimit = 4 << 20;

    explicit AssetBundleInfo(const std::filesystem::path& dataFolder);

    void InitializeBundleInfo();
    void ReadBundleInfo();
    void ReadBundleSizeFile();

    const std::vector<HashInfo>& Hashes() const { return _bundleHash._bundleHashInfo; }
    /// All zero for a name that is not recorded, exactly so.
    BundleHash128 GetBundleHash(const std::string& path) const;
    /// Records the hash and saves the list.
    Platform::ErrorText SetBundleInfo(const std::string& path, const BundleHash128& hash);
    /// Whether it was recorded. The list is not saved.
    bool RemoveBundleInfo(const std::string& path);
    /// An empty list is not written.
    Platform::ErrorText SaveBundleHashInfo() const;

    /// 0 for a bundle that is not listed.
    int64_t GetBundleFileSize(const std::string& bundleName) const;
    int64_t GetBundleFileSize(const std::vector<std::string>& bundleSizeList) const;
    /// Keeps the server's file byte for byte. False, with nothing changed, when it is no size list or is refused.
    bool StoreBundleSizeFile(std::span<const uint8_t> content);
    /// The list is not saved.
    void SetBundleFileInfo(const std::string& path, int64_t fileSize);
    Platform::ErrorText SaveBundleFileInfo() const;

private:
    std::filesystem::path _fullPath;
    std::filesystem::path _fullSizePath;
    BundleHash _bundleHash;
    BundleFileInfo _bundleFileinfo;
};

}  // namespace Lumo
