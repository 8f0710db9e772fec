#pragma once

#include "core/CommonBehaviour.h"

namespace Engine {
class Slider;
}

namespace Lumo {

class DecorationUIItemController;

/// The sliders that size and turn whatever the player touched last: the avatar or one placed item.
class PhotoStudioScaleUI : public CommonBehaviour {
public:
    /// Binds the panel to the current rig, or to the item, and sets the sliders to how that stands.
    void SetSclaeUI(bool enable, bool isRotate, DecorationUIItemController* decorationItemInfo, float minValue,
                    float maxValue, bool isAvatar);

    /// Both sliders run from 0 to 1.
    void ChangeScaleSlidrValue(float value) { SetScaleSliderValue(value); }
    void ChangeRotateSliderValue(float value) { SetRotateSliderValue(value); }
    void SetScaleSliderValue(float value);
    void SetRotateSliderValue(float value);
    /// What the sliders stand for now.
    Vec3 GetScale() const;
    Vec3 GetAvatarScale() const { return GetScale(); }
    Quat GetRotate() const;

    void OnClickPlusBtn();
    void OnClickMinusBtn();
    void OnClickRightBtn();
    void OnClickLeftBtn();
    void OnPressPlusBtn() { OnClickPlusBtn(); }
    void OnPressMinusBtn() { OnClickMinusBtn(); }
    void OnPressRightBtn() { OnClickRightBtn(); }
    void OnPressLeftBtn() { OnClickLeftBtn(); }

private:
    /// Null while nothing is bound.
    Node* Scaled() const;
    Node* Turned() const;

    Ref<Slider> _scaleSlider, _rotateSlider;
    float _clcickAddScaleRate = 0.1f, _clcickAddRotateRate = 0.1f;
    Vec3 _minScale{1}, _maxScale{1};
    /// Euler angles.
    Vec3 _minRotate{0}, _maxRotate{0, 360, 0};
    bool _isAvatar = false;
    Ref<Node> avatarTransform, avatarRotateTransform;
    Ref<DecorationUIItemController> _decorationItemContoroller;

    REFLECTED(PhotoStudioScaleUI)
};

}  // namespace Lumo
