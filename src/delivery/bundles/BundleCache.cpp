/*
 * Maps bundle names to files in one folder and turns a finished download into such a file. Has,
 * Open and Delete look a name up as it is given, while Store writes under its converted form, so a
 * caller has to ask by the stored name to find what Store wrote.
 */
#include "delivery/bundles/BundleCache.h"

#include "delivery/bundles/AssetBundleUtility.h"
#include "platform/Files.h"

namespace Lumo {

namespace Files = Platform::Files;

BundleCache::BundleCache(const std::filesystem::path& dataFolder) : _folder(dataFolder / "Bundle") {
    Files::CreateFolder(_folder);
}

bool BundleCache::Has(const std::string& name) const {
    const std::optional<Files::Path> file = Files::Below(_folder, name);
    return file && Files::Exists(*file);
}

std::shared_ptr<Bundle> BundleCache::Open(const std::string& name) const {
    return Has(name) ? Bundle::Open(_folder / name, AssetBundleUtility::AssetRoot()) : nullptr;
}

void BundleCache::Delete(const std::string& name) const {
    if (!Has(name)) return;
    // Folders that this empties go too, or one could stand in the way of a later bundle of its name.
    std::error_code notEmpty;
    // For "a/b/c" this removes the file, then "a/b", then "a". Removing a folder that still holds
    // something fails, which sets the error and ends the loop. The path is relative, so it runs
    // empty before the cache folder itself is reached.
    for (Files::Path path = name; !path.empty() && !notEmpty; path = path.parent_path()) {
        std::filesystem::remove(_folder / path, notEmpty);
    }
}

Platform::ErrorText BundleCache::Store(const std::string& name, const BundleHash128& hash,
                                       const Platform::WebResponse& response) const {
    const std::optional<Files::Path> file = Files::Below(_folder, StoredName(name));
    if (!response.error.empty()) return response.error + " " + name;
    if (response.body.empty() || !file) return "Not Found Bundle : " + name;
    // Compared before anything is written, so a wrong body does not replace a good file of that
    // name.
    if (BundleHash128::Of(response.body) != hash) return "Hash Mismatch : " + name;
    return Files::Write(*file, response.body);
}

}  // namespace Lumo
