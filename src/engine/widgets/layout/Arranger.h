#pragma once

#include "engine/scene/WidgetRect.h"

namespace Engine {

/// A component that sizes or places rectangles. All of them settle once a frame, before it is drawn.
class Arranger : public Component {
public:
    /// Brings every layout up to date at once, for code that needs the result in this frame.
    static void SettleAll();

protected:
    /// False when nothing had changed since the last time.
    virtual bool Arrange() = 0;
    void OnCreated() override;
};

/// Sizes its rectangle to the text, image, row, column or grid on its node.
class FitContent : public Arranger {
protected:
    bool Arrange() override;

private:
    bool _width = false;
    bool _height = false;
    /// Added to the content's size.
    Vec2 _extra;

    REFLECTED(FitContent)
};

}  // namespace Engine
