#include "engine/widgets/Widget.h"

#include <string_view>

#include "engine/reflect/Value.h"

namespace Engine {

void Alignment::Read(const Value& from, const ReadContext&) {
    static constexpr std::string_view names[3][3] = {
        {"bottom-left", "bottom", "bottom-right"}, {"left", "center", "right"}, {"top-left", "top", "top-right"}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (from.AsText() != names[row][column]) continue;
            point = Vec2(column, row) / 2.f;
            return;
        }
    }
    from.Fail("unknown alignment '" + from.AsText() + "'");
}

}  // namespace Engine
