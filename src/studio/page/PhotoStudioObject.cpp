/*
 * Shows and hides the studio's delete, rotation and scale groups, and tells whether a point lies
 * in the delete area. On creation it makes itself the current DragArea and then hides until
 * EnableUI turns it on.
 */
#include "studio/page/PhotoStudioObject.h"

#include "engine/reflect/Describe.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/layout/RectExtensions.h"

namespace Lumo {

DESCRIBE(PhotoStudioObject, CommonBehaviour) {
    MEMBERS(_deleteArea, _rotateGroup, _scaleGroup, _deleteAreaImageRect, _outSideRect, _outSideOverlapsRect,
            _deleteAreaImage, _deleteIconImage, _defaultBGColor, _insideBGColor);
}

void PhotoStudioObject::OnCreated() {
    SceneSingleton::OnCreated();
    DragArea::Current() = this;
    SetInside(false);
    GetNode().SetActive(false);
}

void PhotoStudioObject::EnableUI(bool enable, bool isDelete, bool isRotate, bool isScale) {
    _deleteArea->SetActive(isDelete);
    _rotateGroup->SetActive(isRotate);
    _scaleGroup->SetActive(isScale);
    // The node outranks its groups: with enable false nothing shows, whatever the other flags say.
    GetNode().SetActive(enable);
}

void PhotoStudioObject::EnableDeleteUI(bool enable) {
    // Dropped both on showing and on hiding, so the area does not reappear highlighted from an
    // earlier drag.
    SetInside(false);
    _deleteArea->SetActive(enable);
}

void PhotoStudioObject::SetInside(bool isInside) {
    // Area and icon swap the same two colours, so the icon stands out in both states.
    _deleteAreaImage->SetColor(isInside ? _insideBGColor : _defaultBGColor);
    _deleteIconImage->SetColor(isInside ? _defaultBGColor : _insideBGColor);
}

bool PhotoStudioObject::CheckInsideDeleteImage(Vec3 position) const {
    return RectExtensions::ContainsStratch(*_deleteAreaImageRect, position);
}

}  // namespace Lumo
