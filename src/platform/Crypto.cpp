/*
 * Wraps OpenSSL for encrypting, decrypting and hashing whole buffers in memory. Both AES
 * directions run through RunAes(), which differs only in the flag it hands to the cipher.
 */
#include "platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <climits>
#include <memory>

namespace Platform::Crypto {
namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

std::optional<Bytes> RunAes(ByteView input, ByteView key, bool encrypt) {
    // OpenSSL takes lengths as int, and the margin of one block leaves room for the padding.
    if (key.size() != KeySize || input.size() > INT_MAX - BlockSize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 32 bytes of plain text become 48; the buffer is cut to the
    // real length at the end.
    Bytes output(input.size() + BlockSize);
    int body = 0;
    int tail = 0;
    // ECB uses no initialization vector, hence the null. When decrypting, the final call is the
    // one that detects a wrong length or bad padding.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<Bytes> AesEncrypt(ByteView plain, ByteView key) {
    return RunAes(plain, key, true);
}

std::optional<Bytes> AesDecrypt(ByteView cipher, ByteView key) {
    return RunAes(cipher, key, false);
}

std::array<std::uint8_t, 32> Sha256(ByteView data) {
    std::array<std::uint8_t, 32> digest{};
    SHA256(data.data(), data.size(), digest.data());
    return digest;
}

}  // namespace Platform::Crypto
