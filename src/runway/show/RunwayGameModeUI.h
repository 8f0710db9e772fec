#pragma once

#include <vector>

#include "core/CommonBehaviour.h"
#include "runway/show/ShowPoints.h"

namespace Engine {
class Image;
class Text;
class Tween;
}  // namespace Engine

namespace Lumo {

/// What lies over the show: the running score, the photographers' flashes and the pause button.
class RunwayGameModeUI : public CommonBehaviour {
public:
    /// The score rises at once, and its text after `delay` seconds.
    void UpdateUIScore(NoteTypeEnum noteType, Judgment judgment, float delay);
    void UpdateScore(float delay);
    int Score() const { return _score; }
    void SetScore(int score) { _score = score; }

    /// A few seconds of flashes.
    void Flash();
    /// Does nothing until the player has been through the guide.
    void OnClickPause();

private:
    Routine CheckTimer();
    Routine PlayFlashEffect();
    void Fire(Image& flash);

    Ref<Text> _scoreCount;
    std::vector<Ref<Image>> _flashObjs;
    float _flashDuration = 3;
    Vec3 _flashScale{2};

    int _score = 0;
    bool _isPlayEffect = false;
    Ref<Tween> scaleTween, alphaTween;

    REFLECTED(RunwayGameModeUI)
};

}  // namespace Lumo
