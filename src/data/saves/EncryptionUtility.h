#pragma once

#include <optional>
#include <string_view>

#include "platform/Bytes.h"

namespace Lumo {

enum class EncryptType { None, File };

/// The cipher of the save files: AES-256 in ECB mode with PKCS7 padding. Any failure gives nothing.
struct EncryptionUtility {
    using Result = std::optional<Platform::Bytes>;

    /// `File` uses the setting `save_key`; `None` gives the data as it is.
    static Result EncryptData(Platform::ByteView data, EncryptType type);
    static Result DecryptData(Platform::ByteView data, EncryptType type);

    /// The key is 32 bytes long.
    static Result Encrypt(Platform::ByteView data, std::string_view key);
    static Result Decrypt(Platform::ByteView data, std::string_view key);
};

}  // namespace Lumo
