#pragma once

#include <any>
#include <functional>
#include <optional>

#include "core/Lumo.h"
#include "engine/assets/AssetSource.h"
#include "engine/scene/Routine.h"

namespace Lumo {

/// Loads an asset from the built-in resources or from a downloaded bundle. Every miss gives null.
///     Load<Sprite>("Textures/Grade/gold")                       built in: no extension
///     Load<AudioClip>("Sound", "Sound/BGM/BGM.mp3", false)      in a bundle: any extension, any case
class ResourceLoad {
public:
    using Names = std::vector<std::string>;
    /// Without a name, the bundle's first asset.
    using AssetName = std::optional<std::string>;
    /// May come after its caller is gone, so it holds scene objects by `Ref`.
    template <class T>
    using Callback = std::function<void(std::shared_ptr<T>)>;

    static void Initialize() {}
    static void Destroy() {}

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return Resources().Load<T>(path);
    }
    /// A `std::shared_ptr` of whatever type the resource is; empty when there is none.
    static std::any Load(const std::string& path);

    /// The bundle stays loaded whatever the last argument says.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& bundleName, const AssetName& assetName, bool /*unLoadBundle*/) {
        const Place place = Locate(bundleName, assetName);
        return place.source ? place.source->Load<T>(place.path) : nullptr;
    }

    /// The asset and those in the folder of its name, as far as they are a `T`.
    template <class T>
    static std::optional<std::vector<std::shared_ptr<T>>> LoadAll(const std::string& bundleName,
                                                                  const AssetName& assetName, bool /*unLoadBundle*/) {
        const Place place = Locate(bundleName, assetName);
        if (!place.source) return std::nullopt;
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : PathsWithSubAssets(place)) {
            if (auto asset = place.source->Load<T>(path)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    /// Answers once: at once when the bundle is missing, else in a later frame.
    template <class T>
    static void LoadAsync(const std::string& bundleName, const AssetName& assetName, Callback<T> callback,
                          bool /*unLoadBundle*/) {
        LocateAsync(bundleName, assetName, [callback](const Place& place) {
            callback(place.source ? place.source->Load<T>(place.path) : nullptr);
        });
    }

    template <class T>
    static Routine LoadAsync(std::string path, Callback<T> loadedCallback) {
        co_await Wait::NextFrame();
        loadedCallback(Load<T>(path));
    }

    /// Whether the current version of the bundle, named in any case, is on the device.
    static bool IsCached(const std::string& bundleName);
    static void DeleteCachingData(const std::string& bundleName);
    static void ClearBundle(const std::string& bundleName, bool unloadAllLoadedObjects);

    /// "1.5 KB", "812 Bytes".
    static std::string GetFileSize(int64_t count);
    static std::string GetBundleFileSize(const Names& bundleSizeList);
    /// In bytes, by the server's size list.
    static int64_t GetFileSize(const std::string& bundleName);
    static int64_t GetFileSize(const Names& bundleSizeList);
    static int64_t GetMBSize(int64_t size);
    static int64_t GetMBSize(const Names& bundleSizeList) { return GetMBSize(GetFileSize(bundleSizeList)); }

    /// Whether the data folder's disk has room.
    static bool CheckAvailableSpace(int64_t fileSize);
    static bool CheckAvailableSpace(const std::string& bundleName) {
        return CheckAvailableSpace(GetFileSize(bundleName));
    }
    static bool CheckAvailableSpace(const Names& bundleSizeList) {
        return CheckAvailableSpace(GetFileSize(bundleSizeList));
    }

    /// Where an asset would lie. It has no source when the bundle is missing or has no first asset.
    struct Place {
        std::shared_ptr<AssetSource> source;
        std::string path;
    };
    static Place Locate(const std::string& bundleName, const AssetName& assetName);

private:
    static void LocateAsync(const std::string& bundleName, const AssetName& assetName,
                            std::function<void(const Place&)> found);
    static Names PathsWithSubAssets(const Place& place);
};

}  // namespace Lumo
