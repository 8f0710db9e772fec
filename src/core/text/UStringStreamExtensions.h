#pragma once

#include <iosfwd>

namespace Lumo {

class UString;

/// Hands a builder's characters to a byte stream.
struct UStringStreamExtensions {
    /// Writes the characters from `offset` up to `length` (-1: to the end) in the named encoding (none: UTF-8).
    /// Any thread may call it; whole calls take turns.
    static void Write(std::ostream& stream, const UString& text, int offset = 0, int length = -1,
                      const char* encoding = nullptr);
};

}  // namespace Lumo
