/*
 * Numbers the names of a type cell as bits and combines the names listed in a data cell into one
 * integer.
 */
#include "data/csv/CSVBitEnum.h"

#include "data/csv/CSVCell.h"
#include "data/csv/CSVLoaderBase.h"

namespace Lumo {

CSVBitEnum::CSVBitEnum(std::string_view typeCell) {
    const std::string names = ParseUtility::Replace(ParseUtility::Replace(typeCell, "Enum(", ""), ")", "");
    for (const std::string_view name : CSVCell::Split(names)) {
        // % binds tighter than <<, so the third name, with two already stored, gets 1 << 2 = 4.
        const uint32_t bit = 1u << _bitEnumNameList.size() % 32;
        if (!_bitEnumNameList.emplace(name, bit).second) throw DataParserException("bitEnum 중복 키");
    }
}

int32_t CSVBitEnum::Combine(std::string_view cell) const {
    uint32_t bits = 0;
    // Names are compared untrimmed, and an empty cell counts as one empty name, which throws
    // unless the type cell has one too.
    for (const std::string_view name : CSVCell::Split(cell)) {
        const auto found = _bitEnumNameList.find(name);
        if (found == _bitEnumNameList.end()) {
            throw DataParserException(" BitEnum 등록된 키가 없음! ColumnType 확인해볼 것 key : " + std::string(name));
        }
        bits |= found->second;
    }
    return static_cast<int32_t>(bits);
}

}  // namespace Lumo
