#include <cstdlib>

#include "delivery/bundles/AssetBundleInfo.h"
#include "delivery/bundles/BundleCache.h"
#include "tests/support/TemporaryFolder.h"

namespace Lumo {
namespace {

/// Takes the input as both list files. What is accepted must read back as it is written, and no name in it may
/// reach the files beside the cache.
void Fuzz(Platform::ByteView input) {
    static const Testing::TemporaryFolder folder;
    Testing::WriteFile(folder / AssetBundleInfo::HashFileName, Platform::AsText(input));
    AssetBundleInfo info(folder.Path());
    const bool hasSizes = info.StoreBundleSizeFile(input);

    std::vector<std::string> names{"sound", "csvdata"};
    const BundleCache cache(folder.Path());
    for (const HashInfo& entry : info.Hashes()) {
        if (cache.Has(entry._bundleName)) std::abort();
        info.GetBundleHash(entry._bundleName);
        names.push_back(entry._bundleName);
    }

    info.SaveBundleHashInfo();
    if (hasSizes) info.SaveBundleFileInfo();
    const AssetBundleInfo again(folder.Path());
    if (again.Hashes().size() != info.Hashes().size()) std::abort();
    if (again.GetBundleFileSize(names) != info.GetBundleFileSize(names)) std::abort();
}

}  // namespace
}  // namespace Lumo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Lumo::Fuzz({data, size});
    return 0;
}
