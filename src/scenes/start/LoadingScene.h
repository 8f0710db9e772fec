#pragma once

#include "core/scene/SceneBase.h"

namespace Engine {
class Image;
class Tween;
}  // namespace Engine

namespace Lumo {

/// Stands between two scenes while the next one loads.
class LoadingScene : public SceneBase {
public:
    LoadingScene() : SceneBase("Loading", SceneType::Loading) {}

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Routine LoadingProcess();

    Ref<Image> _bgImage;
    Ref<Image> _loadingImage;
    Ref<Tween> roateTween;

    REFLECTED(LoadingScene)
};

}  // namespace Lumo
