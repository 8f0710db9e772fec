#pragma once

#include "core/Lumo.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Lumo {
inline namespace UI {

/// A marquee: a text that is wider than this node, its mask, runs through it, followed by a copy.
class TextScrollAnimation : public Component {
public:
    enum class DirectionType { Left, Right };

    /// -1 or +1.
    float Direction() const { return direction == DirectionType::Left ? -1 : 1; }
    /// While the text fits, this also puts it back and removes the copy.
    bool IsActiveAnimation();
    void CreateClone();
    /// Whether the mask's or the text's width changed since the last call.
    bool CheckChange();
    void ResetPosition();
    void MoveRect(WidgetRect& target, float addPosX, Vec2 resetPosition) const;

protected:
    void OnFrame() override;

private:
    static constexpr float _spacingRatio = 0.5f;

    Ref<Text> _originObject;
    DirectionType direction = DirectionType::Left;
    float _moveSpeed = 100;
    float limitPositionX = 0;
    Vec2 _resetPosition;
    Ref<Text> _cloneText;
    Vec2 preMaskRectSize, preTextRectSize;

    REFLECTED(TextScrollAnimation)
};
DESCRIBE_ENUM(TextScrollAnimation::DirectionType, Left, Right)

}  // namespace UI
}  // namespace Lumo
