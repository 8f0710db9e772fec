/*
 * Throws each object to a new random offset from its stored place at every step of a tween, then
 * puts them all back. `_originePos` matches `_shakeObjectList` by index, so the list must not be
 * reordered or shortened after OnCreated.
 */
#include "ui/effects/ShakeObject.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "ui/effects/RestingPlace.h"

namespace Lumo {

DESCRIBE_RECORD(ShakeObject::ShakeObjectInfo) {
    MEMBERS(transform, isUI);
}

DESCRIBE(ShakeObject, CommonBehaviour) {
    MEMBERS(_shakeObjectList, _shakeDistance, _shakeMoveTime, StartShake);
}

void ShakeObject::OnCreated() {
    for (const ShakeObjectInfo& info : _shakeObjectList) _originePos.push_back(RestingPlace::Of(*info.transform));
}

void ShakeObject::StartShake() {
    Tweens::Float(*this, 0, 1, _shakeMoveTime, [this](float) { Displace(_shakeDistance); }).OnComplete([this] {
        Displace(0);
    });
}

void ShakeObject::Displace(float distance) {
    for (size_t i = 0; i < _originePos.size(); ++i) {
        const auto& [transform, isUI] = _shakeObjectList[i];
        const Vec3 _pos{Random::Range(-distance, distance), Random::Range(-distance, distance), 0};
        // At the default distance of 0.1, a UI object strays up to 10 units on each axis.
        if (transform) RestingPlace::Put(*transform, _originePos[i] + _pos * (isUI ? 100.0f : 1.0f));
    }
}

}  // namespace Lumo
