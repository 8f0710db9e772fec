#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How a canvas meets a screen of another shape than its reference size.
enum class ScreenMatch {
    MatchWidthOrHeight,  ///< Keeps the reference width, the reference height, or a blend of the two.
    Expand,              ///< Is never smaller than the reference size.
    Shrink,              ///< Is never larger.
};
DESCRIBE_ENUM(ScreenMatch, MatchWidthOrHeight, Expand, Shrink)

/// Gives the canvas on its node units of its own. Without one, a canvas unit is a pixel.
class CanvasScaler : public Component {
public:
    ScreenMatch Mode() const { return _mode; }
    void SetMode(ScreenMatch mode);
    /// From 0, which keeps the width, to 1, which keeps the height.
    float Match() const { return _match; }
    void SetMatch(float match);
    Vec2 ReferenceSize() const { return _size; }

    float PixelsPerUnit(Vec2 targetPixels) const;

private:
    void RefitCanvas();

    Vec2 _size{720, 1280};
    ScreenMatch _mode = ScreenMatch::Expand;
    float _match = 0;

    REFLECTED(CanvasScaler)
};

}  // namespace Engine
