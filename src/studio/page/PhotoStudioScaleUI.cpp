/*
 * Maps two 0-to-1 sliders onto the size and turn of one bound target, the avatar or a placed item.
 * SetSclaeUI picks the target and limits, then moves the sliders to match it. After that each
 * slider change or button step goes through the two slider setters, which write the result back to
 * the nodes.
 */
#include "studio/page/PhotoStudioScaleUI.h"

#include "avatar/MainSceneAvatarController.h"
#include "engine/reflect/Describe.h"
#include "engine/widgets/controls/Slider.h"
#include "studio/stage/DecorationUIItemController.h"
#include "ui/drag/DragMoveDecorationObject.h"

namespace Lumo {

DESCRIBE(PhotoStudioScaleUI, CommonBehaviour) {
    MEMBERS(_scaleSlider, _rotateSlider, _clcickAddScaleRate, _clcickAddRotateRate, _minRotate, _maxRotate,
            ChangeScaleSlidrValue, ChangeRotateSliderValue, OnClickPlusBtn, OnClickMinusBtn, OnClickRightBtn,
            OnClickLeftBtn, OnPressPlusBtn, OnPressMinusBtn, OnPressRightBtn, OnPressLeftBtn);
}

void PhotoStudioScaleUI::SetSclaeUI(bool enable, bool isRotate, DecorationUIItemController* decorationItemInfo,
                                    float minValue, float maxValue, bool isAvatar) {
    const AvatarController* rig = isAvatar ? MainSceneAvatarController::Instance()->Avatar() : nullptr;
    _isAvatar = isAvatar;
    _decorationItemContoroller = isAvatar ? nullptr : decorationItemInfo;
    avatarTransform = rig ? &rig->DragMoveObject->GetNode() : nullptr;
    // The avatar is scaled on its drag node but turned on that node's first child, so the drag
    // node must have a child.
    avatarRotateTransform = rig ? avatarTransform->Children().front() : nullptr;
    _minScale = Vec3(minValue);
    _maxScale = Vec3(maxValue);
    GetNode().SetActive(enable);
    // The target and limits are replaced even when the panel is being hidden. Scaled() reads them,
    // so they must be set before this test.
    if (!enable || !Scaled()) return;

    // With limits 0.5 and 1.5, a scale of 0.75 gives 0.25. The limits must differ, since their
    // difference is the divisor.
    _scaleSlider->SetValue((Scaled()->LocalScale().x - minValue) / (maxValue - minValue));
    if (!isRotate) return;
    // With the default 0 to 360 degrees, a turn of -90 gives -0.25, which wraps to 0.75.
    const float turn = (Turned()->LocalEuler().y - _minRotate.y) / (_maxRotate.y - _minRotate.y);
    _rotateSlider->SetValue(turn < 0 ? turn + 1 : turn);
}

Node* PhotoStudioScaleUI::Scaled() const {
    if (_isAvatar) return avatarTransform;
    return _decorationItemContoroller ? &_decorationItemContoroller->DragMoveObject->GetNode() : nullptr;
}

Node* PhotoStudioScaleUI::Turned() const {
    if (_isAvatar) return avatarRotateTransform;
    return _decorationItemContoroller ? &_decorationItemContoroller->GetNode() : nullptr;
}

void PhotoStudioScaleUI::SetScaleSliderValue(float value) {
    _scaleSlider->SetValueSilently(value);
    if (Node* scaled = Scaled()) scaled->SetLocalScale(GetScale());
}

void PhotoStudioScaleUI::SetRotateSliderValue(float value) {
    _rotateSlider->SetValueSilently(value);
    if (Node* turned = Turned()) turned->SetLocalRotation(GetRotate());
}

Vec3 PhotoStudioScaleUI::GetScale() const {
    return Lerp(_minScale, _maxScale, _scaleSlider->GetValue());
}

Quat PhotoStudioScaleUI::GetRotate() const {
    return FromEuler(Lerp(_minRotate, _maxRotate, _rotateSlider->GetValue()));
}

void PhotoStudioScaleUI::OnClickPlusBtn() {
    // The step is a share of the slider, not a scale: with limits 0.5 and 2.5, 0.1 adds 0.2 to the
    // scale.
    SetScaleSliderValue(_scaleSlider->GetValue() + _clcickAddScaleRate);
}

void PhotoStudioScaleUI::OnClickMinusBtn() {
    SetScaleSliderValue(_scaleSlider->GetValue() - _clcickAddScaleRate);
}

void PhotoStudioScaleUI::OnClickRightBtn() {
    SetRotateSliderValue(_rotateSlider->GetValue() + _clcickAddRotateRate);
}

void PhotoStudioScaleUI::OnClickLeftBtn() {
    SetRotateSliderValue(_rotateSlider->GetValue() - _clcickAddRotateRate);
}

}  // namespace Lumo
