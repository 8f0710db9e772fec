/*
 * Escapes text byte by byte for use in an address.
 */
#include "platform/Web.h"

#include <fmt/format.h>

namespace Platform {

std::string PercentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (unreserved.find(c) != std::string_view::npos || keep.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // UTF-8 letters become one escape per byte, so "é" gives %C3%A9. Without the cast, a
            // negative char would not format as two digits.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace Platform
