#pragma once

#include <array>
#include <optional>

#include "platform/Bytes.h"

namespace Platform::Crypto {

/// AES-256 in ECB mode with PKCS7 padding. Nothing when the key is not 32 bytes long.
std::optional<Bytes> AesEncrypt(ByteView plain, ByteView key);

/// The reverse; nothing also for a wrong length or bad padding.
std::optional<Bytes> AesDecrypt(ByteView cipher, ByteView key);

std::array<std::uint8_t, 32> Sha256(ByteView data);

}  // namespace Platform::Crypto
