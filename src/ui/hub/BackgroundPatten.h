#pragma once

#include "core/Singletons.h"

namespace Engine {
class Tween;
}

namespace Lumo {

/// The two layers of pattern that drift behind the hub.
class BackgroundPatten : public SceneSingleton<BackgroundPatten> {
public:
    /// Shows the layers and lets them drift without end, or stops and hides them.
    void PlayPatten(bool isActive);
    void ResetTween();
    void ObjectActive(bool isActive);

protected:
    void OnStarted() override;

private:
    Tween& Drift(Node& layer) const;

    float _tweenDuration = 15;
    Ref<Node> _p1, _p2;
    Vec3 _p1_baseposition{0}, _p2_baseposition{0};
    Ref<Tween> _p1Tween, _p2Tween;

    REFLECTED(BackgroundPatten)
};

}  // namespace Lumo
