#include "core/CommonUtility.h"
#include "data/csv/CSVUtility.h"
#include "delivery/bundles/AssetBundleManager.h"
#include "delivery/bundles/ResourceLoad.h"
#include "delivery/bundles/StorageFullMessage.h"

namespace Lumo {

CSVColumns<BundleDownloadInfoCSVData> BundleDownloadInfoCSVData::Columns() {
    return {
        {"index", &BundleDownloadInfoCSVData::Index, {.PrimaryKey = true}},
        {"assetBundleName", &BundleDownloadInfoCSVData::DownloadBundleName},
    };
}

void AssetBundleManager::DefaultBundleDownload(float) {
    _manifestDownloadDone = _filesizeInfoDownloadDone = false;
    _downloadListCheck = false;
    _availableSpaceCheck = false;
}

Routine AssetBundleManager::DefaultBundleDownLoad(float delayTime, ProgressCallback downloadCallback,
                                                  TextCallback downloadFileDoneCallback, TextCallback errorCallback,
                                                  Done) {
    if (delayTime > 0) co_await Wait::Seconds(delayTime);
    if (!_assetBundleManifest) co_return Call(errorCallback, NoManifest);
    if (!PrepareDefaultDownload()) co_return ShowStorageFullMessage();
    if (!_downBundleList.empty()) _isDownloadBundle = true;

    _defaultBundleDownloadRoutine =
        CommonUtility::StartRoutine(DownloadBySize(downloadCallback, downloadFileDoneCallback, errorCallback));
    while (_defaultBundleDownloadRoutine.IsRunning()) co_await Wait::NextFrame();
}

/// Lists what is to be fetched, once. False when the device has no room for it.
bool AssetBundleManager::PrepareDefaultDownload() {
    if (!std::exchange(_downloadListCheck, true)) {
        _downBundleList.clear();
        for (const std::string& name : _assetBundleManifest->Names()) AddDownLoadList(name, false);
    }
    if (_availableSpaceCheck || _downBundleList.empty()) return true;

    Names names;
    for (DownloadBundleInfo& entry : _downBundleList) {
        entry._fileSize = _bundleInfo.GetBundleFileSize(entry._bundleName);
        names.push_back(entry._bundleName);
    }
    _availableSpaceCheck = ResourceLoad::CheckAvailableSpace(names);
    return _availableSpaceCheck;
}

Routine AssetBundleManager::DownloadBySize(ProgressCallback downloadCallback, TextCallback downloadFileDoneCallback,
                                           TextCallback errorCallback) {
    double totalBytes = 0;
    double doneBytes = 0;
    for (const DownloadBundleInfo& entry : _downBundleList) {
        totalBytes += static_cast<double>(entry._fileSize);
        if (entry._downloadDone) doneBytes += static_cast<double>(entry._fileSize);
    }
    std::string error;
    const TextCallback fail = [&](const std::string& text) { error = text; };

    for (size_t i = 0; i < _downBundleList.size(); ++i) {
        const DownloadBundleInfo entry = _downBundleList[i];
        if (entry._downloadDone) continue;
        const std::function<void(float)> report = [&](float rate) {
            const double bytes = doneBytes + static_cast<double>(entry._fileSize) * rate;
            Call(downloadCallback, static_cast<int>(i), static_cast<int>(_downBundleList.size()),
                 static_cast<float>(totalBytes > 0 ? bytes / totalBytes : 0), entry._bundleName);
        };
        _bundleDownLoadRoutine = CommonUtility::StartRoutine(BundleDownLoad(entry._bundleName, report, fail, {}));
        while (_bundleDownLoadRoutine.IsRunning()) co_await Wait::NextFrame();
        if (!error.empty()) co_return Call(errorCallback, error);

        _downBundleList.at(i)._downloadDone = true;
        Call(downloadFileDoneCallback, entry._bundleName);
        report(1);
        doneBytes += static_cast<double>(entry._fileSize);
    }
    Call(_defaultResourceLoadedCallback);
}

void AssetBundleManager::AddDownLoadList(const std::string& bundleName, bool isRuntimeLoad) {
    const std::string name = StoredName(bundleName);
    if (!_assetBundleManifest || !_assetBundleManifest->HashOf(name).IsValid()) {
        return Console::Info("InValid : " + bundleName);
    }
    const auto isSame = [&](const DownloadBundleInfo& entry) { return entry._bundleName == bundleName; };
    if (IsCurrent(name) || std::any_of(_downBundleList.begin(), _downBundleList.end(), isSame)) return;
    _downBundleList.emplace_back(bundleName, isRuntimeLoad);
}

Routine AssetBundleManager::DownloadListDataLoad(TextCallback errorCallback, float timeOut) {
    const auto parse = [this](const std::string& text) {
        const auto rows = CSVUtility::DeserializeList<BundleDownloadInfoCSVData>(text);
        _downloadBundleList.clear();
        for (const BundleDownloadInfoCSVData* row : *rows) _downloadBundleList.push_back(*row);
    };
    return FetchTable(_downloadListDataFileName, timeOut, parse, std::move(errorCallback));
}

AssetBundleManager::Names AssetBundleManager::MissingListedBundles() const {
    Names missing;
    for (const BundleDownloadInfoCSVData& row : _downloadBundleList) {
        if (!ResourceLoad::IsCached(row.DownloadBundleName)) missing.push_back(row.DownloadBundleName);
    }
    return missing;
}

std::string AssetBundleManager::GetDownloadResourcesSize() const {
    return ResourceLoad::GetBundleFileSize(MissingListedBundles());
}

}  // namespace Lumo
