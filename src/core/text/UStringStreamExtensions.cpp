/*
 * Converts a builder's UTF-16 text to a byte encoding with ICU and writes it to a stream chunk by
 * chunk. `Write` opens the converter and walks over the text; `WriteChunk` passes each chunk
 * through the one shared buffer, so it may run only while `sharedBufferLock` is held.
 */
#include "core/text/UStringStreamExtensions.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <ostream>

#include "core/text/UString.h"

namespace Lumo {
namespace {

std::array<char, 1024> sharedBuffer;
std::mutex sharedBufferLock;

/// The converter keeps half a surrogate pair back until the next chunk brings the other half.
void WriteChunk(std::ostream& stream, UConverter* converter, std::u16string_view chunk, bool isLast) {
    const char16_t* source = chunk.data();
    UErrorCode status;
    do {
        // ICU returns at once when it is handed a failed status, so an overflow must be cleared
        // before the next round. `source` has moved on by then, and the round resumes where the
        // buffer filled up.
        status = U_ZERO_ERROR;
        char* end = sharedBuffer.data();
        ucnv_fromUnicode(converter, &end, sharedBuffer.data() + sharedBuffer.size(), &source,
                         chunk.data() + chunk.size(), nullptr, static_cast<UBool>(isLast), &status);
        stream.write(sharedBuffer.data(), end - sharedBuffer.data());
    } while (status == U_BUFFER_OVERFLOW_ERROR);
}

}  // namespace

void UStringStreamExtensions::Write(std::ostream& stream, const UString& text, int offset, int length,
                                    const char* encoding) {
    if (!encoding || !*encoding) encoding = "UTF-8";
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUConverterPointer converter(ucnv_open(encoding, &status));
    if (U_FAILURE(status)) throw std::invalid_argument(std::string("Unknown encoding ") + encoding);

    // `length` is an end position counted from the start of the text, not from `offset`: offset 2
    // with length 5 writes characters 2, 3 and 4.
    const std::u16string_view wanted =
        std::u16string_view(text.UnsafeText()).substr(0, length == -1 ? text.Length() : length);
    const size_t chunkLength = sharedBuffer.size() / ucnv_getMaxCharSize(converter.getAlias());
    const std::lock_guard lock(sharedBufferLock);
    for (size_t start = offset; start < wanted.size(); start += chunkLength) {
        WriteChunk(stream, converter.getAlias(), wanted.substr(start, chunkLength),
                   start + chunkLength >= wanted.size());
    }
}

}  // namespace Lumo
