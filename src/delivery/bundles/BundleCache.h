#pragma once

#include "core/Lumo.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "platform/Web.h"

namespace Lumo {

/// The folder of downloaded bundles. Names come from the server and from files, and none of them reaches outside it.
/// It keeps no state, so any thread may use it.
class BundleCache {
public:
    /// Creates the folder "Bundle" in the data folder.
    explicit BundleCache(const std::filesystem::path& dataFolder);

    bool Has(const std::string& name) const;
    /// Null when it is missing or damaged.
    std::shared_ptr<Bundle> Open(const std::string& name) const;
    void Delete(const std::string& name) const;

    /// Stores a finished transfer under the lower-cased name if it is the bundle that `hash` describes.
    /// Otherwise says why not, and the cache is as it was.
    Platform::ErrorText Store(const std::string& name, const BundleHash128& hash,
                              const Platform::WebResponse& response) const;

private:
    std::filesystem::path _folder;
};

}  // namespace Lumo
