#pragma once

#include "engine/assets/AssetSource.h"

struct zip;

namespace Engine {

/// A zip file of baked assets. Names in it are lower case, and are found whatever case they are asked in.
class Bundle : public AssetSource {
public:
    /// Null for what is no zip file. The source's paths start at `root`, a folder in the zip that ends in a slash.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file, const std::string& root = {});
    static std::shared_ptr<Bundle> FromMemory(Bytes content, const std::string& root = {});
    /// A bundle of these files; the same bytes for the same files.
    static Bytes Pack(const std::map<std::string, Bytes>& files);
    ~Bundle() override;

    bool Has(const std::string& file) const override;
    /// Nothing also for an entry that is damaged or absurdly large.
    std::optional<Bytes> Read(const std::string& file) const override;
    /// The files below the root, in the zip's order.
    std::vector<std::string> Files() const;

    /// From here on it has no files, also for an asset that has not decoded its own yet.
    void Close();

private:
    explicit Bundle(const std::string& root);
    int64_t IndexOf(const std::string& file) const;

    std::string _root;
    Bytes _content;
    zip* _archive = nullptr;
};

/// A bundle's or an asset's name as it is stored: with A to Z in lower case.
std::string StoredName(std::string_view name);

}  // namespace Engine
