#include <fmt/format.h>

#include <limits>

#include "core/CommonUtility.h"
#include "core/GameManager.h"
#include "core/NetworkReachabilityState.h"
#include "data/csv/CSVLoaderBase.h"
#include "data/settings/PreferenceDataUtility.h"
#include "delivery/bundles/AssetBundleManager.h"
#include "delivery/bundles/AssetBundleUtility.h"
#include "delivery/bundles/ResourceLoad.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

using Response = std::shared_ptr<const Platform::WebResponse>;

Response Send(const Platform::WebQuery& query) {
    return Platform::Device::Current().web->Send(query);
}

double RealSeconds() {
    return Platform::Device::Current().clock->Seconds();
}

bool IsOnLine() {
    return GameManager::NetworkState->IsOnLine();
}

}  // namespace

std::string AssetBundleManager::AddressOf(const std::string& fileName) const {
    return _baseDownloadingURL + Platform::PercentEncode(fileName, "/");
}

bool AssetBundleManager::IsCurrent(const std::string& bundleName) const {
    return _assetBundleManifest->HashOf(bundleName) == _bundleInfo.GetBundleHash(bundleName) &&
           ResourceLoad::IsCached(bundleName);
}

Routine AssetBundleManager::FetchTable(std::string fileName, float timeOut, TextCallback parse,
                                       TextCallback errorCallback) {
    const double deadline = RealSeconds() + timeOut;
    const Response response =
        Send({.url = AddressOf(fileName), .sizeLimit = AssetBundleInfo::ListSizeLimit, .stallSeconds = 0});
    while (!response->done && RealSeconds() <= deadline) co_await Wait::NextFrame();

    std::string error = response->done ? response->error : "Time Out";
    if (error.empty() && response->body.empty()) error = "Empty Table : " + fileName;
    try {
        if (error.empty()) parse(std::string(Platform::AsText(response->body)));
    } catch (const DataParserException& fault) {
        error = fault.what();
    }
    if (!error.empty()) Call(errorCallback, error);
}

Routine AssetBundleManager::PreferenceDataLoad(TextCallback errorCallback, float timeOut) {
    return FetchTable(_preferenceDataFileName, timeOut, PreferenceDataUtility::Load, std::move(errorCallback));
}

Routine AssetBundleManager::ManifestFileInfoDownLoad(TextCallback errorCallback, float timeOut) {
    if (_manifestDownloadDone && _filesizeInfoDownloadDone) co_return;
    _manifestFileInfoRoutine =
        CommonUtility::StartRoutine(ManifestFileInfoDownLoad(AssetBundleUtility::GetPlatformName(), timeOut));
    while (_manifestFileInfoRoutine.IsRunning()) co_await Wait::NextFrame();

    if (!_assetBundleManifest) Call(errorCallback, NoManifest);
    if (!_filesizeInfoDownloadDone) Call(errorCallback, "FilesizeInfo Download Fail");
}

Routine AssetBundleManager::FetchList(std::string fileName, float timeOut,
                                      std::shared_ptr<Platform::WebResponse> answer) {
    const double deadline = timeOut > 0 ? RealSeconds() + timeOut : std::numeric_limits<double>::infinity();
    const Response response = Send({.url = AddressOf(fileName), .sizeLimit = AssetBundleInfo::ListSizeLimit});
    while (!response->done && RealSeconds() <= deadline) co_await Wait::NextFrame();
    *answer = response->done ? *response : Platform::WebResponse{.done = true, .error = "Time Out"};
    if (!answer->error.empty()) Console::Warning(fmt::format("{} could not be fetched: {}", fileName, answer->error));
}

Routine AssetBundleManager::ManifestFileInfoDownLoad(std::string bundleName, float timeOut) {
    _assetBundleManifest = nullptr;
    _manifestDownloadDone = _filesizeInfoDownloadDone = false;

    const auto manifest = std::make_shared<Platform::WebResponse>();
    co_await FetchList(bundleName, timeOut, manifest);
    if (!manifest->error.empty()) co_return;
    if (const std::shared_ptr<Bundle> bundle = Bundle::FromMemory(manifest->body)) {
        _assetBundleManifest = bundle->Load<BundleManifest>(BundleManifest::AssetName);
        _manifestDownloadDone = _assetBundleManifest != nullptr;
    }

    const auto sizes = std::make_shared<Platform::WebResponse>();
    co_await FetchList(AssetBundleInfo::SizeFileName, timeOut, sizes);
    // A list that does not parse is not stored, and counts as not fetched.
    if (!sizes->error.empty() || !_bundleInfo.StoreBundleSizeFile(sizes->body)) co_return;
    _filesizeInfoDownloadDone = _manifestLoaded = true;
    Call(_manifestLoadedCallback);
}

Routine AssetBundleManager::BundleDownLoad(Names downList, ProgressCallback downloadCallback,
                                           TextCallback errorCallback, Done doneCallback) {
    const int count = static_cast<int>(downList.size());
    int current = 0;
    bool failed = false;
    const std::function<void(float)> report = [&](float rate) { Call(downloadCallback, current, count, rate, ""); };
    const TextCallback fail = [&](const std::string& error) {
        failed = true;
        Call(errorCallback, error);
    };
    for (const std::string& name : downList) {
        ++current;
        co_await BundleDownLoad(name, report, fail, {});
        if (failed) co_return;
        report(1);
    }
    Call(doneCallback);
}

Routine AssetBundleManager::BundleDownLoad(std::string bundleName, std::function<void(float)> progressCallback,
                                           TextCallback errorCallback, Done doneCallback) {
    if (!_assetBundleManifest) co_return Call(errorCallback, NoManifest);
    if (IsCurrent(bundleName)) co_return;

    const std::string name = StoredName(bundleName);
    const BundleHash128 hash = _assetBundleManifest->HashOf(name);
    const Response response = Send({.url = AddressOf(name)});
    while (!response->done) {
        Call(progressCallback, response->progress);
        if (!IsOnLine()) co_return Call(errorCallback, "Network NotReachable");
        co_await Wait::NextFrame();
    }

    Platform::ErrorText error = _cache.Store(bundleName, hash, *response);
    if (error.empty()) error = _bundleInfo.SetBundleInfo(name, hash);
    error.empty() ? Call(doneCallback) : Call(errorCallback, error);
}

void AssetBundleManager::DefaultBundleDownLoadStop() {
    CommonUtility::StopRoutineAndClear(_defaultBundleDownloadRoutine);
    CommonUtility::StopRoutine(_manifestFileInfoRoutine);
    CommonUtility::StopRoutine(_bundleDownLoadRoutine);
}

Routine AssetBundleManager::IsValidNetworkState() {
    while (!IsOnLine()) co_await Wait::NextFrame();
}

}  // namespace Lumo
