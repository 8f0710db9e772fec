#include "core/Lumo.h"
#include "engine/reflect/Coding.h"

namespace Lumo {
namespace {

// The game's colours, under the names that scene data uses.
[[maybe_unused]] const bool isDefined = [] {
    constexpr std::pair<const char*, const char*> palette[] = {
        {"ivory", "#FFF8F3"}, {"blush", "#FFE3EA"}, {"rose", "#E8407A"}, {"lilac", "#B9A2F0"},
        {"mint", "#7FD8C4"},  {"gold", "#FFD24A"},  {"plum", "#3D2144"}, {"gray", "#C9C0CB"}};
    for (const auto& [name, code] : palette) DefineColor(name, *ParseColor(code));
    return true;
}();

}  // namespace
}  // namespace Lumo
