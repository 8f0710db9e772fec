/*
 * Moves save data between JSON values and encrypted files, and sets unreadable files aside before
 * a later save can replace them. Saving encrypts and writes, then raises Saved with the outcome.
 * Loading decrypts and parses, then passes the JSON to the caller's reader. Failures end as
 * console warnings and events, and the returned Reading tells LoadData whether to rewrite the
 * file.
 */
#include "data/saves/OffLineDataUtility.h"

#include <fmt/format.h>

#include "data/saves/EncryptionUtility.h"
#include "engine/Console.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace Lumo {
namespace {

constexpr int JsonIndent = 4;

/// Throws `DataError`.
Engine::Value ReadJson(const std::filesystem::path& file) {
    // Each stage throws with its own reason, which LoadValue passes on to the warning. JSON that
    // parses but is no map, such as a list, is refused too.
    const std::optional<Platform::Bytes> cipher = Platform::Files::Read(file);
    if (!cipher) throw Engine::DataError("it cannot be opened");
    const EncryptionUtility::Result plain = EncryptionUtility::DecryptData(*cipher, EncryptType::File);
    if (!plain) throw Engine::DataError("it does not decrypt");
    Engine::Value json = Engine::Value::FromJson(Platform::AsText(*plain));
    if (!json.IsMap()) throw Engine::DataError("it holds no record");
    return json;
}

// Moved is for a file that gave nothing; Copied is for one that gave a part and stays in place
// until LoadData writes it anew.
enum class Keep { Moved, Copied };

/// Keeps the file out of the next save's way: a wrong key or a passing fault must not cost the player their progress.
void KeepAside(const std::filesystem::path& file, std::string_view reason, Keep keep) {
    std::error_code error;
    // Earlier kept files are not overwritten: UserInfo.data.unreadable is tried first, then
    // UserInfo.data.unreadable.2, then .3. With the error code, a failing check gives false and
    // ends the search instead of throwing.
    std::string name = file.string() + ".unreadable";
    for (int number = 2; std::filesystem::exists(name, error); ++number) {
        name = fmt::format("{}.unreadable.{}", file.string(), number);
    }
    keep == Keep::Moved ? std::filesystem::rename(file, name, error)
                        : void(std::filesystem::copy_file(file, name, error));
    Engine::Console::Warning(fmt::format(
        "{} {}: {}. {}", file.string(), keep == Keep::Moved ? "is not used" : "is read in part and written anew",
        reason, error ? "It cannot be kept: " + error.message() : "It is kept as " + name));
}

}  // namespace

std::filesystem::path OffLineDataUtility::FullPath(std::string_view dataPath) {
    // Appends as text because the path operator / would treat the leading slash as a new root and
    // drop the data folder.
    return Platform::Device::Current().dataFolder->Path().string().append(dataPath);
}

void OffLineDataUtility::SaveValue(std::string_view dataPath, const Engine::Value& json) {
    const std::filesystem::path file = FullPath(dataPath);
    const EncryptionUtility::Result cipher =
        EncryptionUtility::EncryptData(Platform::AsBytes(json.ToJson(JsonIndent)), EncryptType::File);
    // Without a cipher nothing is written, so the old file stays as it was.
    const Platform::ErrorText error = cipher ? Platform::Files::Write(file, *cipher) : "the save key is not usable";
    if (!error.empty()) Engine::Console::Warning(fmt::format("{} is not saved: {}", file.string(), error));
    Saved.Raise(std::string(dataPath), error.empty());
}

OffLineDataUtility::Reading OffLineDataUtility::LoadValue(
    std::string_view dataPath, const std::function<void(const Engine::Value&, const Engine::ReadContext&)>& read) {
    const std::filesystem::path file = FullPath(dataPath);
    if (!Platform::Files::Exists(file)) return Reading::Nothing;
    std::vector<std::string> skipped;
    Engine::ReadContext context;
    // Collecting the errors here lets the reader go on past a bad field; a DataError that is
    // thrown instead gives up the whole file below.
    context.skipUnreadable = [&](const Engine::DataError& error) { skipped.emplace_back(error.what()); };
    try {
        read(ReadJson(file), context);
    } catch (const Engine::DataError& error) {
        // After the move the path is free, so the next load finds no file and reports nothing kept
        // aside.
        KeepAside(file, error.what(), Keep::Moved);
        KeptAside.Raise(std::string(dataPath));
        return Reading::Nothing;
    }
    if (skipped.empty()) return Reading::Whole;
    KeepAside(file, fmt::format("{}", fmt::join(skipped, "; ")), Keep::Copied);
    KeptAside.Raise(std::string(dataPath));
    return Reading::InPart;
}

}  // namespace Lumo
