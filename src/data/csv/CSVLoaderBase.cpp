#include "data/csv/CSVLoaderBase.h"

#include <algorithm>

namespace Lumo {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// `text` begins with the opening quote.
size_t FindClosingQuote(std::string_view text) {
    size_t at = text.find(text[0], 1);
    while (at != std::string_view::npos && at + 1 < text.size() && text[at + 1] != ',') at = text.find(text[0], at + 1);
    return at;
}

}  // namespace

void CSVLoaderBase::CollectUnclosed(std::string_view field) {
    // One unclosed form still gives a field: its quote character stands just before the line's last character,
    // which is no quote and no comma. So 'ab'c gives ab'c, and 'x gives x. Any other loses the rest of the line.
    const char last = field.back();
    const bool isQuoteOrComma = last == '"' || last == '\'' || last == ',';
    if (field.size() >= 2 && field[field.size() - 2] == field[0] && !isQuoteOrComma)
        _lineList.push_back(field.substr(1));
}

void CSVLoaderBase::Load(std::optional<std::string_view> text, const std::function<void()>& loadedCallback) {
    if (!text) return;
    std::string_view rest = *text;
    if (rest.starts_with(ByteOrderMark)) rest.remove_prefix(ByteOrderMark.size());

    while (callback && !rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (line.empty()) continue;
        CollectLineData(line);
        callback(_lineList);
    }
    if (loadedCallback) loadedCallback();
}

void CSVLoaderBase::CollectLineData(std::string_view line) {
    _lineList.clear();
    while (!line.empty()) {
        std::string_view field = line.substr(0, line.find(','));
        size_t used = field.size() + 1;
        if (line[0] == '"' || line[0] == '\'') {
            const size_t close = FindClosingQuote(line);
            if (close == std::string_view::npos) return CollectUnclosed(line);
            field = line.substr(1, close - 1);
            used = close + 2;
        }
        _lineList.push_back(field);
        line.remove_prefix(std::min(used, line.size()));
    }
}

}  // namespace Lumo
