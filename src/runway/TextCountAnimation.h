#pragma once

#include "core/CommonBehaviour.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Text;
}

namespace Lumo {

/// A number that counts from its last value to a new one, and swells meanwhile.
class TextCountAnimation : public CommonBehaviour {
public:
    /// A count that is still running is completed first.
    void SetCount(int count);
    int CurrentValue() const { return _currentValue; }
    void SetCurrentValue(int value) { _currentValue = value; }

    void Initialize();
    /// Ends the count, and shows the current value at the text's own size.
    void UpdateEnd();
    void SetCountText(int count);

protected:
    void OnCreated() override { Initialize(); }

private:
    void ShowProgress(float progress);

    Ref<Text> _animationText;
    /// The extra scale over the count, before `_scaleRate`.
    Curve _sclaeCurve;
    /// Without it, 0 is an empty text.
    bool viewZero = false;
    bool _useComma = false, _usePlusMark = false;
    bool _valueChangeAnimation = true;
    float _animationTime = 0.5f;
    float _scaleRate = 1.2f;

    Ref<Tween> _updateTween;
    int _currentValue = 0, _prevValue = 0;
    Vec3 _orgScale{1};

    REFLECTED(TextCountAnimation)
};

}  // namespace Lumo
