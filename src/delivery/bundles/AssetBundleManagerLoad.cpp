#include "core/CommonUtility.h"
#include "delivery/bundles/AssetBundleManager.h"
#include "engine/Console.h"

namespace Lumo {

AssetBundleManager::Loaded AssetBundleManager::Load(const std::string& bundleName) {
    const std::string name = StoredName(bundleName);
    if (Loaded loaded = LoadInternal(name)) return loaded;
    const std::shared_ptr<Bundle> bundle = _cache.Open(name);
    if (!bundle) {
        // A damaged file would fail in every later run too. Without it, the next start fetches the bundle again.
        if (_cache.Has(name)) {
            Console::Warning("The stored bundle " + name + " is damaged and is deleted");
            DeleteCachingData(name);
        }
        return nullptr;
    }
    return _loadedAssetBundles[name] = std::make_shared<LoadedAssetBundle>(LoadedAssetBundle{bundle});
}

void AssetBundleManager::LoadAsync(const std::string& bundleName, std::function<void(Loaded)> callback) {
    if (const Loaded loaded = LoadInternal(bundleName)) return Call(callback, loaded);
    CommonUtility::StartRoutine(LoadAsyncBundle(bundleName, std::move(callback)));
}

Routine AssetBundleManager::LoadAsyncBundle(std::string bundleName, std::function<void(Loaded)> callback) {
    // Opening reads only the zip's index. Of several requests in one frame the first opens it for them all.
    if (_cache.Has(bundleName)) co_await Wait::NextFrame();
    Call(callback, Load(bundleName));
}

void AssetBundleManager::ClearAssetBundle(const std::string& bundleName, bool unloadAllLoadedObjects) {
    const auto entry = _loadedAssetBundles.extract(StoredName(bundleName));
    if (entry && unloadAllLoadedObjects) entry.mapped()->_assetBundle->Close();
}

AssetBundleManager::Loaded AssetBundleManager::LoadInternal(const std::string& bundleName) const {
    const auto found = _loadedAssetBundles.find(bundleName);
    return found == _loadedAssetBundles.end() ? nullptr : found->second;
}

AssetBundleManager::Names AssetBundleManager::DependenciesOf(const std::string& bundleName) const {
    return _assetBundleManifest ? _assetBundleManifest->DependenciesOf(bundleName) : Names{};
}

std::vector<AssetBundleManager::Loaded> AssetBundleManager::LoadSyncDependencies(const std::string& bundleName) const {
    std::vector<Loaded> dependencies;
    for (const std::string& name : DependenciesOf(bundleName)) dependencies.push_back(LoadSync(name));
    return dependencies;
}

Routine AssetBundleManager::LoadCommonBundle(Names loadBundleList) {
    for (const std::string& listed : loadBundleList) {
        const std::string name = StoredName(listed);
        if (!LoadInternal(name)) co_await LoadAsyncBundle(name, {});
    }
}

Routine AssetBundleManager::LoadAsyncDependencies(std::string bundleName, Done callback) {
    const Names dependencies = DependenciesOf(bundleName);
    const auto awaited = std::make_shared<size_t>(dependencies.size());
    for (const std::string& name : dependencies) LoadAsync(name, [awaited](const Loaded&) { --*awaited; });
    while (*awaited > 0) co_await Wait::Seconds(0.1f);
    Call(callback);
}

}  // namespace Lumo
