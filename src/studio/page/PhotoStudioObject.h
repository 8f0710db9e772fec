#pragma once

#include "core/Singletons.h"
#include "ui/drag/DragMoveDecorationObject.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// The overlay of the stage: the bin, the scale panel's two groups, and the bounds of every drag.
class PhotoStudioObject : public SceneSingleton<PhotoStudioObject>, public DragArea {
public:
    void EnableUI(bool enable, bool isDelete, bool isRotate, bool isScale);
    /// Also puts the bin's light out.
    void EnableDeleteUI(bool enable);

    void SetInside(bool isInside) override;
    bool CheckInsideDeleteImage(Vec3 position) const override;
    DragBounds Bounds() const override { return {_outSideRect.Get(), OutsideOverlapsObject()}; }
    /// What a dragged thing must go on touching.
    WidgetRect* OutsideOverlapsObject() const { return _outSideOverlapsRect.Get(); }

protected:
    void OnCreated() override;

private:
    Ref<Node> _deleteArea, _rotateGroup, _scaleGroup;
    Ref<WidgetRect> _deleteAreaImageRect;
    /// Where the pivot of a dragged thing may go, and what the thing must go on touching.
    Ref<WidgetRect> _outSideRect, _outSideOverlapsRect;
    Ref<Image> _deleteAreaImage, _deleteIconImage;
    /// The bin and its icon swap these while a finger is over it.
    Color _defaultBGColor, _insideBGColor;

    REFLECTED(PhotoStudioObject)
};

}  // namespace Lumo
