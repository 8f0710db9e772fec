/*
 * Takes a script line apart from the front, each read removing what it returns. The remainder is
 * kept trimmed, so an empty one means that nothing but blanks was left. Next and Number build on
 * Rest, which throws when there is nothing to read.
 */
#include "tests/drive/Words.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "tests/drive/RunningGame.h"

namespace Drive {

namespace {

std::string Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == std::string_view::npos ? ""
                                           : std::string(text.substr(first, text.find_last_not_of(Blanks) + 1 - first));
}

}  // namespace

Words::Words(std::string_view line) : _rest(Trimmed(line)) {}

std::string Words::Next(std::string_view what) {
    const std::string all = Rest(what);
    size_t end = 0;
    // "Shop.Buy(a b) 2" yields "Shop.Buy(a b)" and leaves "2"; an unclosed parenthesis takes the
    // rest of the line. The cast is needed because std::isblank is undefined for negative
    // characters, as in UTF-8 text.
    for (int depth = 0; end < all.size() && (depth > 0 || !std::isblank(uint8_t(all[end]))); end++)
        depth += (all[end] == '(') - (all[end] == ')');
    _rest = Trimmed(all.substr(end));
    return all.substr(0, end);
}

double Words::Number(std::string_view what) {
    const std::string word = Next(what);
    // std::from_chars leaves the number alone when it is out of range, so "1e999" stays at -1 and
    // is refused below. "5s" is refused because reading stops before the end.
    double number = -1;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, number).ptr != end || !std::isfinite(number) || number < 0)
        throw Failure(fmt::format("expected {}, not '{}'", what, word));
    return number;
}

std::string Words::Rest(std::string_view what) {
    if (IsEmpty()) throw Failure(fmt::format("expected {}", what));
    return std::exchange(_rest, {});
}

bool Words::Skip(std::string_view word) {
    // Reads from a copy, so a different word leaves this line untouched.
    Words after = *this;
    if (IsEmpty() || after.Next(word) != word) return false;
    *this = after;
    return true;
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) throw Failure("unexpected '" + _rest + "'");
}

}  // namespace Drive
