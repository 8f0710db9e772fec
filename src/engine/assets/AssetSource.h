#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

using Bytes = std::vector<uint8_t>;
class AssetSource;

/// An asset class loads itself from the files of a source: `path` plus its own extension.
/// It gives null for a missing file, and gives null or throws for a damaged one.
template <class T>
concept Asset = requires(AssetSource& source, const std::string& path) {
    T::Load(source, path);
};

/// A set of baked files: the built-in resources or a bundle. Always owned by a `std::shared_ptr`, so that an asset
/// that decodes late can keep its source.
class AssetSource : public std::enable_shared_from_this<AssetSource> {
public:
    virtual ~AssetSource() = default;

    /// `file` is a relative path with its extension.
    virtual bool Has(const std::string& file) const = 0;
    virtual std::optional<Bytes> Read(const std::string& file) const = 0;
    std::optional<std::string> ReadText(const std::string& file) const;

    /// The asset at `path`, shared with everybody who still holds it. Null when it is missing or damaged.
    template <Asset T>
    std::shared_ptr<T> Load(const std::string& path) {
        auto load = [](AssetSource& source, const std::string& p) -> std::shared_ptr<void> {
            return T::Load(source, p);
        };
        return std::static_pointer_cast<T>(LoadShared(typeid(T), path, load));
    }

private:
    using Loader = std::shared_ptr<void> (*)(AssetSource&, const std::string&);
    std::shared_ptr<void> LoadShared(std::type_index type, const std::string& path, Loader load);

    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> _loaded;
};

/// The files below a folder.
class FolderSource : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path root) : _root(std::move(root)) {}

    bool Has(const std::string& file) const override;
    std::optional<Bytes> Read(const std::string& file) const override;

private:
    std::filesystem::path _root;
};

/// The built-in resources: by default the folder `resources` beside the program.
AssetSource& Resources();
void SetResources(std::shared_ptr<AssetSource> source);

}  // namespace Engine
