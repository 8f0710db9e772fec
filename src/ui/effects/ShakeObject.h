#pragma once

#include "core/CommonBehaviour.h"

namespace Lumo {

/// Shakes its objects for a moment and puts them back.
class ShakeObject : public CommonBehaviour {
public:
    struct ShakeObjectInfo {
        Ref<Node> transform;
        /// It moves a hundred times as far, being measured in canvas units.
        bool isUI = false;

        REFLECTED_RECORD(ShakeObjectInfo)
    };

    void StartShake();

protected:
    void OnCreated() override;

private:
    void Displace(float distance);

    std::vector<ShakeObjectInfo> _shakeObjectList;
    float _shakeDistance = 0.1f;
    float _shakeMoveTime = 0.3f;
    std::vector<Vec3> _originePos;

    REFLECTED(ShakeObject)
};

}  // namespace Lumo
