/*
 * Keeps two lists, the hashes of cached bundles and the sizes of bundles, in memory and as JSON
 * files. The constructor sets both paths and loads both files; after that, lookups use memory
 * alone. Changes reach the disk at different moments: recording a hash saves at once, while
 * removing one or setting a size waits for a separate save.
 */
#include "delivery/bundles/AssetBundleInfo.h"

#include "engine/assets/Bundle.h"
#include "engine/reflect/Describe.h"
#include "platform/Files.h"

namespace Lumo {
namespace {

namespace Files = Platform::Files;

// Gives nothing for malformed JSON, for JSON that is not a map, or for data that does not fit the
// list. Filling a fresh list means that a failure halfway leaves no partly read result with the
// caller.
template <class List>
std::optional<List> ParseList(Platform::ByteView content) {
    try {
        const Value json = Value::FromJson(Platform::AsText(content));
        if (!json.IsMap()) return std::nullopt;
        List list;
        Read(list, json);
        return list;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

template <class List>
void ReadList(const Files::Path& file, List& list) {
    const std::optional<Bytes> content = Files::Read(file, AssetBundleInfo::ListSizeLimit);
    // The caller's list is replaced only after the whole file has parsed. Failure to read and
    // failure to parse share the other branch.
    if (std::optional<List> parsed = content ? ParseList<List>(*content) : std::nullopt) {
        list = std::move(*parsed);
    } else {
        Files::Delete(file);
    }
}

template <class List>
Platform::ErrorText WriteList(const Files::Path& file, const List& list) {
    return Files::Write(file, Platform::AsBytes(Write(list).ToJson(4)));
}

/// The first entry whose `key` is `name`, or null.
template <class Entries, class Key>
auto* FindEntry(Entries& entries, Key key, const std::string& name) {
    // A linear search for an exact match. The pointer leads into the vector itself, so callers can
    // change the entry through it, but it must not be kept once entries are added or removed.
    const auto found = std::find_if(entries.begin(), entries.end(), [&](auto& entry) { return entry.*key == name; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

DESCRIBE_RECORD(HashInfo) {
    MEMBERS(_bundleName, _bundleHash);
}

DESCRIBE_RECORD(BundleHash) {
    MEMBERS(_bundleHashInfo);
}

DESCRIBE_RECORD(Filesizeinfo) {
    MEMBERS(_bundlePath, _bundleSize);
}

DESCRIBE_RECORD(BundleFileInfo) {
    MEMBERS(_bundleFileinfoList);
}

// Path and size must match within the same entry; a path listed with another size does not count.
bool BundleFileInfo::FileValidCheck(const std::string& path, int64_t size) const {
    return std::any_of(_bundleFileinfoList.begin(), _bundleFileinfoList.end(), [&](const Filesizeinfo& entry) {
        return entry._bundlePath == path && entry._bundleSize == size;
    });
}

AssetBundleInfo::AssetBundleInfo(const std::filesystem::path& dataFolder)
    : _fullPath(dataFolder / HashFileName), _fullSizePath(dataFolder / SizeFileName) {
    // The paths are already set by the initializer list, which the reading relies on.
    InitializeBundleInfo();
}

void AssetBundleInfo::InitializeBundleInfo() {
    ReadBundleInfo();
    ReadBundleSizeFile();
}

void AssetBundleInfo::ReadBundleInfo() {
    ReadList(_fullPath, _bundleHash);
}

void AssetBundleInfo::ReadBundleSizeFile() {
    ReadList(_fullSizePath, _bundleFileinfo);
}

BundleHash128 AssetBundleInfo::GetBundleHash(const std::string& path) const {
    const HashInfo* entry = FindEntry(_bundleHash._bundleHashInfo, &HashInfo::_bundleName, path);
    return entry ? BundleHash128::Parse(entry->_bundleHash) : BundleHash128{};
}

Platform::ErrorText AssetBundleInfo::SetBundleInfo(const std::string& path, const BundleHash128& hash) {
    HashInfo* entry = FindEntry(_bundleHash._bundleHashInfo, &HashInfo::_bundleName, path);
    // A known bundle is overwritten in place and keeps its position; a new one is appended and
    // then filled by the same assignment.
    if (!entry) entry = &_bundleHash._bundleHashInfo.emplace_back();
    *entry = {path, hash.ToText()};
    return SaveBundleHashInfo();
}

bool AssetBundleInfo::RemoveBundleInfo(const std::string& path) {
    // Removes every entry of that name; the number removed becomes true when it is not zero.
    return std::erase_if(_bundleHash._bundleHashInfo, [&](const HashInfo& entry) { return entry._bundleName == path; });
}

Platform::ErrorText AssetBundleInfo::SaveBundleHashInfo() const {
    // An empty list reports success and leaves whatever file is already on disk as it is.
    return Hashes().empty() ? "" : WriteList(_fullPath, _bundleHash);
}

int64_t AssetBundleInfo::GetBundleFileSize(const std::string& bundleName) const {
    const Filesizeinfo* entry =
        FindEntry(_bundleFileinfo._bundleFileinfoList, &Filesizeinfo::_bundlePath, StoredName(bundleName));
    return entry ? entry->_bundleSize : 0;
}

int64_t AssetBundleInfo::GetBundleFileSize(const std::vector<std::string>& bundleSizeList) const {
    int64_t total = 0;
    for (const std::string& name : bundleSizeList) {
        // A total that does not fit in 64 bits is reported as the largest value instead of
        // wrapping round. Unlisted bundles add 0.
        if (__builtin_add_overflow(total, GetBundleFileSize(name), &total)) return std::numeric_limits<int64_t>::max();
    }
    return total;
}

bool AssetBundleInfo::StoreBundleSizeFile(std::span<const uint8_t> content) {
    std::optional<BundleFileInfo> list = ParseList<BundleFileInfo>(content);
    // The order matters: content is parsed before it may replace the file, and memory changes only
    // after the write succeeded, so a failure at either step keeps the old list in use. The bytes
    // are written as received, not rebuilt from the parsed list.
    if (!list || !Files::Write(_fullSizePath, content).empty()) return false;
    _bundleFileinfo = std::move(*list);
    return true;
}

void AssetBundleInfo::SetBundleFileInfo(const std::string& path, int64_t fileSize) {
    // The path is compared as given, without `StoredName`.
    Filesizeinfo* entry = FindEntry(_bundleFileinfo._bundleFileinfoList, &Filesizeinfo::_bundlePath, path);
    if (!entry) entry = &_bundleFileinfo._bundleFileinfoList.emplace_back();
    *entry = {path, fileSize};
}

Platform::ErrorText AssetBundleInfo::SaveBundleFileInfo() const {
    return WriteList(_fullSizePath, _bundleFileinfo);
}

}  // namespace Lumo
