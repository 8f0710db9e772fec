/*
 * Packs files into a zip in memory and reads them back from a file or a byte buffer. Names are
 * lowercased both when packing and when looking up, so the case of ASCII letters doesn't matter.
 * An open bundle holds the archive, and for one made from memory also the bytes it reads from,
 * until `Close`; after that, look-ups find nothing.
 */
#include "engine/assets/Bundle.h"

#include <zip.h>

#include <ctime>

namespace Engine {
namespace {

constexpr size_t EntrySizeLimit = 128 << 20;

/// Zip keeps local time, so the one stamp of every entry is given in local time too.
std::time_t FixedStamp() {
    // The -1 leaves it to `mktime` to work out whether daylight saving applies.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

bool AddEntry(zip_t* archive, const std::string& name, const Bytes& content) {
    // The archive reads `content` without copying it, and only on closing, so the map given to
    // `Pack` must live until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, StoredName(name).c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive owns the source only once the entry has been added.
        zip_source_free(source);
        return false;
    }
    const bool isCompressed = name.ends_with(".png") || name.ends_with(".ogg");
    zip_set_file_compression(archive, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, isCompressed ? 0 : 6);
    return zip_file_set_mtime(archive, index, FixedStamp(), 0) == 0;
}

Bytes ContentOf(zip_source_t* source) {
    zip_stat_t status;
    zip_source_stat(source, &status);
    Bytes content(status.size);
    zip_source_open(source);
    zip_source_read(source, content.data(), content.size());
    zip_source_close(source);
    return content;
}

}  // namespace

std::string StoredName(std::string_view name) {
    std::string stored(name);
    for (char& c : stored) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return stored;
}

Bundle::Bundle(const std::string& root) : _root(StoredName(root)) {}

Bundle::~Bundle() {
    Close();
}

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file, const std::string& root) {
    std::shared_ptr<Bundle> bundle(new Bundle(root));
    bundle->_archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    return bundle->_archive ? bundle : nullptr;
}

std::shared_ptr<Bundle> Bundle::FromMemory(Bytes content, const std::string& root) {
    if (content.empty()) return nullptr;
    std::shared_ptr<Bundle> bundle(new Bundle(root));
    // Moved in first, because the archive reads straight from this buffer as long as it is open.
    bundle->_content = std::move(content);
    zip_source_t* source = zip_source_buffer_create(bundle->_content.data(), bundle->_content.size(), 0, nullptr);
    bundle->_archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (!bundle->_archive) zip_source_free(source);
    return bundle->_archive ? bundle : nullptr;
}

Bytes Bundle::Pack(const std::map<std::string, Bytes>& files) {
    if (files.empty()) {
        // The library writes nothing at all for no files; an empty zip is its closing record alone.
        Bytes closingRecord{'P', 'K', 5, 6};
        // Four bytes of signature and 18 zeros: no entries, no sizes, no comment.
        closingRecord.resize(22);
        return closingRecord;
    }
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> target(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Closing the archive gives up its hold on the target; this second one keeps the packed bytes
    // for `ContentOf`.
    zip_source_keep(target.get());
    zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, nullptr);
    const auto fail = [&](const std::string& what) {
        // Copied before the discard, which frees the archive and its error text.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("Cannot pack " + what + ": " + reason);
    };
    for (const auto& [name, content] : files) {
        if (!AddEntry(archive, name, content)) fail(name);
    }
    if (zip_close(archive) != 0) fail("the bundle");
    return ContentOf(target.get());
}

int64_t Bundle::IndexOf(const std::string& file) const {
    // The root is put in front as it is, so it needs its own slash: `pack/` and `A.png` look up
    // `pack/a.png`.
    return _archive ? zip_name_locate(_archive, (_root + StoredName(file)).c_str(), 0) : -1;
}

bool Bundle::Has(const std::string& file) const {
    return IndexOf(file) >= 0;
}

std::optional<Bytes> Bundle::Read(const std::string& file) const {
    const int64_t index = IndexOf(file);
    zip_stat_t status;
    if (index < 0 || zip_stat_index(_archive, index, 0, &status) != 0 || status.size > EntrySizeLimit) return {};
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(_archive, index, 0), zip_fclose);
    if (!entry) return {};

    // The checksum is compared only by a read that meets the end, hence the second one.
    Bytes content(status.size);
    uint8_t beyond = 0;
    if (zip_fread(entry.get(), content.data(), content.size()) != static_cast<zip_int64_t>(content.size())) return {};
    if (zip_fread(entry.get(), &beyond, 1) != 0) return {};
    return content;
}

std::vector<std::string> Bundle::Files() const {
    std::vector<std::string> files;
    for (zip_int64_t i = 0; _archive && i < zip_get_num_entries(_archive, 0); ++i) {
        const char* stored = zip_get_name(_archive, i, 0);
        // An entry without a readable name becomes `/`, which the test for folders below leaves
        // out.
        const std::string_view name = stored ? stored : "/";
        if (name.starts_with(_root) && !name.ends_with('/')) files.emplace_back(name.substr(_root.size()));
    }
    return files;
}

void Bundle::Close() {
    // The archive goes before the buffer it reads from. Emptying the pointer lets the destructor
    // call this again after an explicit close.
    if (_archive) zip_discard(std::exchange(_archive, nullptr));
    _content = {};
}

}  // namespace Engine
