#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/csv/CSVLoaderBase.h"

namespace Lumo {

/// Where a table's text lies.
struct CSVSource {
    std::string Path;
    /// The downloaded bundle that holds it; empty for a built-in resource.
    std::string BundleName;
    /// A bundle's text is read at a later frame. Built-in texts are always read at once.
    bool Async = false;
};

/// Who hears how the reading ended. Neither is called when the source does not exist.
struct CSVLoadCallbacks {
    std::function<void()> Loaded;
    /// Takes the error that would otherwise be thrown.
    std::function<void(const DataParserException&)> Failed;
};

/// Fetches a table's text from the built-in resources or a downloaded bundle and reads it.
class CSVAssetLoader : public CSVLoaderBase, public std::enable_shared_from_this<CSVAssetLoader> {
public:
    using Text = std::optional<std::string>;

    /// The way into the downloaded bundles, filled by the application. While it is empty there are none.
    struct BundleAccess {
        std::function<bool(const std::string& bundleName)> CanLoad;
        std::function<Text(const std::string& bundleName, const std::string& assetName)> Load;
        std::function<void(const std::string& bundleName, const std::string& assetName, std::function<void(Text)> done)>
            LoadAsync;
    };
    static inline BundleAccess Bundles;

    /// For an asynchronous source the loader must be held by a `shared_ptr`; it lives on until the text arrives.
    void LoadPath(const CSVSource& source, const CSVLoadCallbacks& callbacks = {});

private:
    void Read(const Text& text, const CSVLoadCallbacks& callbacks);
};

using CSVParser = CSVAssetLoader;

}  // namespace Lumo
