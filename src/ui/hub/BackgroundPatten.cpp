#include "ui/hub/BackgroundPatten.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"

namespace Lumo {
namespace {

/// Five tiles of the pattern, so that the jump back at the end of a pass cannot be seen.
constexpr Vec3 DriftDistance(2260, 2261, 0);

}  // namespace

DESCRIBE(BackgroundPatten, CommonBehaviour) {
    MEMBERS(_tweenDuration, _p1, _p2);
}

void BackgroundPatten::OnStarted() {
    _p1_baseposition = _p1->LocalPosition();
    _p2_baseposition = _p2->LocalPosition();
}

void BackgroundPatten::PlayPatten(bool isActive) {
    // Back to the base first: a pass that began further on would run past the layers' edges.
    ResetTween();
    if (!isActive) return;
    ObjectActive(true);
    _p1Tween = &Drift(*_p1);
    _p2Tween = &Drift(*_p2);
}

void BackgroundPatten::ResetTween() {
    Tweens::Clear(_p1Tween);
    Tweens::Clear(_p2Tween);
    _p1->SetLocalPosition(_p1_baseposition);
    _p2->SetLocalPosition(_p2_baseposition);
    ObjectActive(false);
}

void BackgroundPatten::ObjectActive(bool isActive) {
    _p1->SetActive(isActive);
    _p2->SetActive(isActive);
}

Tween& BackgroundPatten::Drift(Node& layer) const {
    return Tweens::MoveLocal(layer, layer.LocalPosition() + DriftDistance, _tweenDuration)
        .SetLoop(Tween::Loop::Restart);
}

}  // namespace Lumo
