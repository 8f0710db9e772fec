#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/Singletons.h"
#include "data/Enumerations.h"

namespace Engine {
struct Clip;
class ClipPlayer;
class Tween;
}  // namespace Engine

namespace Lumo {

class AvatarController;
class JudgmentAreaUI;
class RunwayGameModeUI;

/// Runs one show: the walk, the pose, the turn, the walk back and the bow, with the notes beside them and the scores
/// at the end. All of it is in game time, and ends with the scene.
class RunwayGameModeController : public SceneSingleton<RunwayGameModeController> {
public:
    using Motion = std::shared_ptr<const Clip>;
    enum class RunwayAvatarState { None, Idle, Walking, Miss, Photo, Turn, Result };

    /// The doll of one gender and her motions.
    struct InGameAvatarInfo {
        Ref<AvatarController> Avatar;
        Lumo::Gender Gender{};
        Motion WalkClip, MissClip, TurnClip, ResultClip;
        /// A show draws one.
        std::vector<Motion> PhotoClip;

        REFLECTED_RECORD(InGameAvatarInfo)
    };

    struct NoteData {
        int NoteIndex = 0;
        /// Seconds from the start of the walk.
        int NoteCreateTime = 0;
        /// The lane, from 1.
        int NotePosition = 0;
        int NoteHeight = 0;
        NoteTypeEnum noteType{};
    };

    struct ScoreData {
        /// The fans that the show earns.
        int Total() const { return AwarnessScore + RunwayScore + DesignScore; }

        int AwarnessScore = 0, RunwayScore = 0, DesignScore = 0;
    };

    /// Places and dresses the show's doll. False when there is no chosen show or no outfit for it.
    bool CreateAvatar();
    /// Takes the notes of the chosen show.
    void SetInGameData();
    /// The camera's opening sweep, which ends as the walk begins.
    Routine InitGameMode();
    void PlayContents();

    Routine CreateNote(std::vector<NoteData> notes);
    void CreateNote() { StartRoutine(CreateNote(_noteDataLists)); }
    /// She stumbles, if she is walking.
    void SetMiss();
    /// Drops the step that would follow the pose, the turn or the bow.
    void StopPendingStep() { std::exchange(co, {}).Stop(); }

    void PlayCameraAni(bool showGuide);
    void PauseCamAnimation(bool isPause);

    ScoreData ResultScore() const;
    int TotalJudgmentScore() const;
    int DesignScore() const;

    /// Null until `CreateAvatar`.
    AvatarController* CurrentAvatar() const { return _currentAvatar; }
    RunwayAvatarState State() const { return _runwayState; }
    Lumo::RunwayGameModeUI& RunwayGameModeUI() const { return *_runwayGameModeUI; }
    int ContensIndex() const { return _contensIndex; }

private:
    const InGameAvatarInfo& GetAvatarInfo(Gender gender) const;
    /// Enters `state` and gives its motion, if it has one of its own.
    Motion GetAnimationClip(RunwayAvatarState state);
    /// Enters `state` and plays its motion under `name`. Gives the motion's length.
    float Perform(RunwayAvatarState state, const char* name, float fadeSeconds);

    void SetIdleAnimation();
    void PlayWalkingAnimation();
    void MoveAvatar(bool back);
    void PlayPhotoAnimation();
    void PlayTurnAnimation();
    void WalkBack();
    void PlayResult();
    void OpenResultPop();
    void AddFans(int total) const;

    /// Female, male.
    std::array<InGameAvatarInfo, 2> _avatarInfo;
    Ref<ClipPlayer> _cameraAni;
    Ref<JudgmentAreaUI> _judgmentAreaUI;
    Ref<Lumo::RunwayGameModeUI> _runwayGameModeUI;
    Vec3 _avatarCreatePosition{0, 1.2f, 11};
    /// The z at which she poses.
    float _di = 20;
    /// Seconds from the start of the camera's clip to the start of the walk.
    float _walkingTime = 3.5f;

    Ref<AvatarController> _currentAvatar;
    RunwayAvatarState _runwayState = RunwayAvatarState::None;
    std::vector<NoteData> _noteDataLists;
    int _contensIndex = 0;
    Ref<Tween> tween;
    RoutineHandle co;

    REFLECTED(RunwayGameModeController)
};

}  // namespace Lumo
