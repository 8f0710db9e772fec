#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Lumo {

/// The names of one bit-enum column, numbered by its type cell.
class CSVBitEnum {
public:
    /// "Enum(A,B,C)" makes A 1, B 2 and C 4. Throws `DataParserException` on a name given twice.
    explicit CSVBitEnum(std::string_view typeCell);

    /// "A,C" is 5. Throws `DataParserException` on a name that the type cell lacks.
    int32_t Combine(std::string_view cell) const;

private:
    std::map<std::string, uint32_t, std::less<>> _bitEnumNameList;
};

}  // namespace Lumo
