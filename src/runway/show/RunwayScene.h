#pragma once

#include "core/scene/SceneBase.h"
#include "core/sound/SoundManager.h"

namespace Lumo {

/// The root of the Contents scene: it opens the show, lends it the music, and leads back to the hub.
class RunwayScene : public SceneBase {
public:
    RunwayScene() : SceneBase("Contents", SceneType::Contents) {}

    /// Lets time run again, fades out and loads the hub. Asking again meanwhile does nothing.
    static void ReturnToMain();

protected:
    void OnStarted() override;
    /// The music stands still with the show, so that the notes stay on its beat after a pause.
    void OnFrame() override;
    /// The show stands still under the quit question, as under the pause pop-up, and goes on where it was when the
    /// player stays.
    void EscapeInput() override;
    void OnDestroyed() override;

private:
    Routine InitContentScene();
    static Routine Leave();
    void PlayShowMusic();
    static void RestoreMainMusic();

    SoundHandle InGameBgm;
    bool _isLeaving = false;

    REFLECTED(RunwayScene)
};

}  // namespace Lumo
