#include <thread>

#include "delivery/bundles/AssetBundleManager.h"
#include "platform/Device.h"

namespace Lumo {

Platform::ErrorText AssetBundleManager::ThreadDownLoad(const Platform::Web& web, const WebRequestData& request) {
    try {
        return BundleCache(request.defaultPath).Store(request.bundleName, request.hash, web.Fetch({request.url}));
    } catch (const std::exception& error) {
        return error.what();
    }
}

Routine AssetBundleManager::BundleDownLoadListThread(Names bundleList, TextCallback errorCallback, Done doneCallback) {
    bool failed = false;
    const TextCallback fail = [&](const std::string& error) {
        failed = true;
        Call(errorCallback, error);
    };
    for (size_t i = 0; i < bundleList.size() && !failed; ++i) {
        co_await BundleDownLoadThread(bundleList[i], fail, doneCallback);
    }
}

Routine AssetBundleManager::BundleDownLoadThread(std::string bundleName, TextCallback errorCallback,
                                                 Done doneCallback) {
    if (!_assetBundleManifest) co_return Call(errorCallback, NoManifest);
    if (IsCurrent(bundleName)) co_return Call(doneCallback);

    const Platform::Device& device = Platform::Device::Current();
    const std::string name = StoredName(bundleName);
    const auto message = std::make_shared<ThreadDownLoadMsg>();
    message->bundleName = bundleName;
    message->hash = _assetBundleManifest->HashOf(name);
    message->errorCallback = std::move(errorCallback);
    message->doneCallback = std::move(doneCallback);
    message->IsDownloading = true;
    _threadDownloadData = message;
    const WebRequestData request{AddressOf(name), bundleName, message->hash, device.dataFolder->Path()};
    {
        // Joined when this block is left, also if the routine is stopped, so the worker never outlives what it uses.
        const std::jthread worker([&] {
            message->ErrorMsg = ThreadDownLoad(*device.web, request);
            message->DownloadDone = true;
        });
        while (!message->DownloadDone) co_await Wait::Seconds(1);
    }

    Platform::ErrorText error = message->ErrorMsg;
    if (error.empty()) error = _bundleInfo.SetBundleInfo(name, message->hash);
    error.empty() ? Call(message->doneCallback) : Call(message->errorCallback, error);
    message->IsDownloading = false;
}

void AssetBundleManager::BundleDownLoadforThread(
    const Names& downList, const std::vector<BundleHash128>& hashList, const std::filesystem::path& defaultPath,
    const ProgressCallback& downloadCallback, const TextCallback& errorCallback,
    const std::function<void(const std::string&, BundleHash128)>& downloadDoneCallback,
    const Done& doneCallback) const {
    const int count = static_cast<int>(downList.size());
    for (int i = 0; i < count; ++i) {
        const WebRequestData request{AddressOf(StoredName(downList[i])), downList[i], hashList.at(i), defaultPath};
        const Platform::ErrorText error = ThreadDownLoad(*Platform::Device::Current().web, request);
        if (!error.empty()) return Call(errorCallback, error);
        Call(downloadCallback, i + 1, count, 1.0f, "");
        Call(downloadDoneCallback, request.bundleName, request.hash);
    }
    Call(doneCallback);
}

}  // namespace Lumo
