#include "engine/widgets/CanvasScaler.h"

#include "engine/reflect/Describe.h"
#include "engine/widgets/Canvas.h"

namespace Engine {

DESCRIBE(CanvasScaler, Component) {
    MEMBERS(_size, _mode, _match);
}

void CanvasScaler::SetMode(ScreenMatch mode) {
    _mode = mode;
    RefitCanvas();
}

void CanvasScaler::SetMatch(float match) {
    _match = match;
    RefitCanvas();
}

float CanvasScaler::PixelsPerUnit(Vec2 targetPixels) const {
    const Vec2 ratio = targetPixels / _size;
    if (_mode == ScreenMatch::Expand) return std::min(ratio.x, ratio.y);
    if (_mode == ScreenMatch::Shrink) return std::max(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::RefitCanvas() {
    if (Canvas* canvas = Get<Canvas>()) canvas->Fit();
}

}  // namespace Engine
