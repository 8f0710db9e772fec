#pragma once

#include <memory>

#include "core/CommonBehaviour.h"
#include "engine/widgets/input/PointerEvent.h"

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Lumo {

/// Lets the player move a picked picture with one finger, pinch it with two, and turn it in quarter turns.
class CustomBGMoveAndScaleController : public CommonBehaviour, public DragHandler {
public:
    /// Shows it upright in the middle, as wide as this node.
    void SetCustomBG(const std::shared_ptr<Sprite>& picture);
    /// Where the picture lies, leaving its turn aside.
    Rect WolrdRect() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool WaitsForDragThreshold() const override { return false; }
    void OnClickRotate();

private:
    /// False when the pointer misses the picture's plane.
    bool Follow(const PointerEvent& event);
    void Grab(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Pinch();
    void SetScaleRate(float scale);

    /// It goes with the picture but does not turn; the bounds are tested with it.
    Ref<WidgetRect> _checkRect;
    Ref<Image> _customBG;
    float _scaleMin = 1, _scaleMax = 1;
    /// Where the picture's middle may go, and what the picture must go on touching. Either may be absent.
    Ref<WidgetRect> _outsideCheckObject, _outsideOverlapsObject;
    /// Degrees a tap.
    float _rotateZValue = -90;
    float _scaleRate = 1;
    int _rotateClickCount = 0;
    Vec3 _offSetPos{0}, _globalMousePos{0};
    /// The finger that is left after a pinch takes hold anew, or the picture would jump to it.
    bool _wasPinched = false;

    REFLECTED(CustomBGMoveAndScaleController)
};

}  // namespace Lumo
