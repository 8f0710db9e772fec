#pragma once

#include <atomic>
#include <functional>

#include "delivery/bundles/AssetBundleInfo.h"
#include "delivery/bundles/BundleCache.h"
#include "delivery/bundles/BundleDownloadInfoCSVData.h"
#include "engine/scene/Routine.h"

namespace Lumo {

struct LoadedAssetBundle {
    std::shared_ptr<Bundle> _assetBundle;
};

/// Fetches bundles from the content server into the cache, knows which of them are current, and loads them.
/// Transfers run one at a time and are never retried. Any callback may be empty.
class AssetBundleManager {
public:
    using Names = std::vector<std::string>;
    using Loaded = std::shared_ptr<LoadedAssetBundle>;
    using Done = std::function<void()>;
    using TextCallback = std::function<void(const std::string&)>;
    using ProgressCallback = std::function<void(int currentCount, int maxCount, float rate, const std::string& file)>;

    static AssetBundleManager& Instance();

    // The cache (AssetBundleManager.cpp).

    /// Takes the base address from the current server folder and the platform.
    void SetSourceAssetBundleURL();
    void SetDevelopmentAssetBundleServer() { SetSourceAssetBundleURL(); }
    /// Null until it has been fetched.
    const BundleManifest* AssetBundleManifest() const { return _assetBundleManifest.get(); }
    const AssetBundleInfo& BundleInfo() const { return _bundleInfo; }

    /// For the name exactly as passed. Without a manifest every cached file counts.
    bool IsCached(const std::string& bundleName) const;
    BundleHash128 GetAssetBundleHash(const std::string& bundleName) const;
    /// The manifest's first variant of that bundle, or the name itself.
    std::string GetRemapVariantName(const std::string& assetBundleName) const;
    /// Removes the bundles that the manifest no longer lists.
    void HashCachingDataDelete();
    void DeleteCachingData(const std::string& bundleName);

    // Loading from the cache (AssetBundleManagerLoad.cpp). A bundle stays loaded until it is cleared.

    /// Null when it is missing or damaged.
    Loaded Load(const std::string& bundleName);
    /// Answers once: at once for a bundle that is loaded or missing, else in a later frame.
    void LoadAsync(const std::string& bundleName, std::function<void(Loaded)> callback);
    const std::map<std::string, Loaded>& LoadedAssetBundles() const { return _loadedAssetBundles; }
    /// With `unloadAllLoadedObjects`, assets that are still held can read no more of it.
    void ClearAssetBundle(const std::string& bundleName, bool unloadAllLoadedObjects);
    void ClearAssetBundleAll() { _loadedAssetBundles.clear(); }

    /// These three look only at what is loaded already.
    Loaded LoadInternal(const std::string& bundleName) const;
    Loaded LoadSync(const std::string& bundleName) const { return LoadInternal(bundleName); }
    std::vector<Loaded> LoadSyncDependencies(const std::string& bundleName) const;
    /// One after another.
    Routine LoadCommonBundle(Names loadBundleList);
    Routine LoadAsyncDependencies(const std::string& bundleName) {
        return LoadCommonBundle(DependenciesOf(bundleName));
    }
    /// All at once.
    Routine LoadAsyncDependencies(std::string bundleName, Done callback);

    // The login's downloads (AssetBundleManagerDownload.cpp).

    /// Replaces the remote preference table. `timeOut` is in seconds of real time.
    Routine PreferenceDataLoad(TextCallback errorCallback, float timeOut);
    /// Fetches the manifest and the size list, unless both are here. Reports each one that is then missing. Each of
    /// the two is given up after `timeOut` seconds of real time; 0 waits as long as data keeps coming.
    Routine ManifestFileInfoDownLoad(TextCallback errorCallback, float timeOut = 0);
    /// The fetch itself; `bundleName` is the manifest's file.
    Routine ManifestFileInfoDownLoad(std::string bundleName, float timeOut);
    /// Ends at the first failure, without `doneCallback`. Counts start at 1.
    Routine BundleDownLoad(Names downList, ProgressCallback downloadCallback, TextCallback errorCallback,
                           Done doneCallback);
    /// A bundle that is current calls nothing.
    Routine BundleDownLoad(std::string bundleName, std::function<void(float)> progressCallback,
                           TextCallback errorCallback, Done doneCallback);
    /// Stops the routines that the manager started itself.
    void DefaultBundleDownLoadStop();
    /// Waits until the device is online.
    Routine IsValidNetworkState();

    // Downloading everything, by size (AssetBundleManagerDownloadAll.cpp).

    /// Makes the next of these downloads start afresh.
    void DefaultBundleDownload(float delayTime);
    /// Every bundle of the manifest that is not current. Counts start at 0, and the rate is that of all bytes.
    Routine DefaultBundleDownLoad(float delayTime, ProgressCallback downloadCallback,
                                  TextCallback downloadFileDoneCallback, TextCallback errorCallback, Done doneCallback);
    void AddDownLoadList(const std::string& bundleName, bool isRuntimeLoad);
    Routine DownloadListDataLoad(TextCallback errorCallback, float timeOut);
    const std::vector<BundleDownloadInfoCSVData>& DefaultDownloadList() const { return _downloadBundleList; }
    /// Whether the download list names a bundle that is not cached, and the size of those it does.
    bool IsDownloadBundle() const { return !MissingListedBundles().empty(); }
    std::string GetDownloadResourcesSize() const;

    // Blocking downloads (AssetBundleManagerThread.cpp).

    /// On a worker thread; the callbacks come on the main thread, `doneCallback` for each bundle.
    Routine BundleDownLoadListThread(Names bundleList, TextCallback errorCallback, Done doneCallback);
    Routine BundleDownLoadThread(std::string bundleName, TextCallback errorCallback, Done doneCallback);
    bool IsThreadDownLoading() const { return _threadDownloadData && _threadDownloadData->IsDownloading; }
    /// On the calling thread, into the cache of the data folder `defaultPath`. The caller records the hashes.
    void BundleDownLoadforThread(const Names& downList, const std::vector<BundleHash128>& hashList,
                                 const std::filesystem::path& defaultPath, const ProgressCallback& downloadCallback,
                                 const TextCallback& errorCallback,
                                 const std::function<void(const std::string&, BundleHash128)>& downloadDoneCallback,
                                 const Done& doneCallback) const;

private:
    struct DownloadBundleInfo {
        DownloadBundleInfo(std::string bundleName, bool isRuntimeLoad)
            : _bundleName(std::move(bundleName)), _isRuntimeLoad(isRuntimeLoad) {}

        std::string _bundleName;
        bool _isRuntimeLoad = false;
        int64_t _fileSize = 0;
        bool _downloadDone = false;
    };
    /// What a worker thread is given.
    struct WebRequestData {
        std::string url;
        std::string bundleName;
        BundleHash128 hash;
        std::filesystem::path defaultPath;
    };
    /// What it answers, shared between the worker and the main thread. The worker writes only `ErrorMsg` and then
    /// `DownloadDone`; `ErrorMsg` may be read once `DownloadDone` is set.
    struct ThreadDownLoadMsg {
        std::string bundleName;
        BundleHash128 hash;
        TextCallback errorCallback;
        Done doneCallback;
        std::string ErrorMsg;
        std::atomic<bool> DownloadDone = false;
        bool IsDownloading = false;

        void Clear() {
            DownloadDone = false;
            ErrorMsg.clear();
        }
    };

    static constexpr const char* _preferenceDataFileName = "PreferenceData.csv";
    static constexpr const char* _downloadListDataFileName = "DownloadList.csv";
    static constexpr const char* NoManifest = "Manifest Download Fail";

    AssetBundleManager();

    template <class Callback, class... Arguments>
    static void Call(const Callback& callback, const Arguments&... arguments) {
        if (callback) callback(arguments...);
    }

    Names DependenciesOf(const std::string& bundleName) const;
    Routine LoadAsyncBundle(std::string bundleName, std::function<void(Loaded)> callback);

    std::string AddressOf(const std::string& fileName) const;
    /// Whether the manifest's version of the bundle is in the cache. Needs a manifest.
    bool IsCurrent(const std::string& bundleName) const;
    Routine FetchTable(std::string fileName, float timeOut, TextCallback parse, TextCallback errorCallback);
    /// Fetches a file of the login into `answer`, which is done afterwards. A failure is logged.
    Routine FetchList(std::string fileName, float timeOut, std::shared_ptr<Platform::WebResponse> answer);

    bool PrepareDefaultDownload();
    Routine DownloadBySize(ProgressCallback downloadCallback, TextCallback downloadFileDoneCallback,
                           TextCallback errorCallback);
    Names MissingListedBundles() const;

    static Platform::ErrorText ThreadDownLoad(const Platform::Web& web, const WebRequestData& request);

    BundleCache _cache;
    AssetBundleInfo _bundleInfo;
    std::string _baseDownloadingURL;
    std::shared_ptr<BundleManifest> _assetBundleManifest;
    bool _manifestDownloadDone = false;
    bool _filesizeInfoDownloadDone = false;
    /// Set once a manifest fetch has brought both halves; a failed fetch leaves it as it was.
    bool _manifestLoaded = false;
    /// Raised when the manifest fetch, and when the download of everything, has succeeded. Nothing sets them.
    Done _manifestLoadedCallback;
    Done _defaultResourceLoadedCallback;

    std::map<std::string, Loaded> _loadedAssetBundles;

    std::vector<BundleDownloadInfoCSVData> _downloadBundleList;
    std::vector<DownloadBundleInfo> _downBundleList;
    bool _downloadListCheck = false;
    bool _availableSpaceCheck = false;
    bool _isDownloadBundle = false;
    std::shared_ptr<ThreadDownLoadMsg> _threadDownloadData;

    RoutineHandle _manifestFileInfoRoutine;
    RoutineHandle _defaultBundleDownloadRoutine;
    RoutineHandle _bundleDownLoadRoutine;
};

}  // namespace Lumo
