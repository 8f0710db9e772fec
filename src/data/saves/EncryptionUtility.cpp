/*
 * Encrypts and decrypts save data, with the cipher itself left to Platform::Crypto. The
 * EncryptType overloads choose between the configured key and a plain copy, and the other two take
 * the key from the caller.
 */
#include "data/saves/EncryptionUtility.h"

#include "platform/Crypto.h"
#include "platform/Device.h"

namespace Lumo {
namespace {

// Looked up on each call. Data written under one value can be read back only under the same value.
const std::string& FileKey() {
    return Platform::Device::Current().config.Get("save_key");
}

}  // namespace

EncryptionUtility::Result EncryptionUtility::EncryptData(Platform::ByteView data, EncryptType type) {
    return type == EncryptType::File ? Encrypt(data, FileKey()) : Platform::Bytes(data.begin(), data.end());
}

EncryptionUtility::Result EncryptionUtility::DecryptData(Platform::ByteView data, EncryptType type) {
    // For None the result always holds a value, even for empty data, so an absent result comes
    // only from the cipher.
    return type == EncryptType::File ? Decrypt(data, FileKey()) : Platform::Bytes(data.begin(), data.end());
}

EncryptionUtility::Result EncryptionUtility::Encrypt(Platform::ByteView data, std::string_view key) {
    return Platform::Crypto::AesEncrypt(data, Platform::AsBytes(key));
}

EncryptionUtility::Result EncryptionUtility::Decrypt(Platform::ByteView data, std::string_view key) {
    return Platform::Crypto::AesDecrypt(data, Platform::AsBytes(key));
}

}  // namespace Lumo
