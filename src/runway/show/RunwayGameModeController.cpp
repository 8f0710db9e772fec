/*
 * Drives a show as a chain in which each step starts the next when its tween or clip ends.
 * InitGameMode plays the camera and then calls PlayContents, which starts the notes and the walk
 * out; the pose, the turn, the walk back, the bow and the result popup follow. CreateAvatar must
 * have succeeded first, since the steps use _currentAvatar, and SetInGameData must have filled the
 * notes. _runwayState tells which motion was entered last and keeps a stumble from breaking into
 * the pose or the turn, while co holds the step that is still to come.
 */
#include "runway/show/RunwayGameModeController.h"

#include "avatar/rig/AvatarController.h"
#include "core/Waits.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/ShowLookups.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "runway/ContentsDataManager.h"
#include "runway/show/JudgmentAreaUI.h"
#include "runway/show/RunwayGameModeUI.h"
#include "runway/show/RunwayResultPop.h"
#include "runway/show/ShowPoints.h"

namespace Lumo {
namespace {

using enum RunwayGameModeController::RunwayAvatarState;

constexpr float WalkSeconds = 6;
// The walk is both added and looked up under this name: SetMiss asks the player for it to learn
// whether she is walking.
constexpr const char* WalkClipName = "walking";
constexpr int AxisZ = 2;

}  // namespace

DESCRIBE_RECORD(RunwayGameModeController::InGameAvatarInfo) {
    MEMBERS(Avatar, Gender, WalkClip, MissClip, TurnClip, ResultClip, PhotoClip);
}

DESCRIBE(RunwayGameModeController, CommonBehaviour) {
    MEMBERS(_avatarInfo, _cameraAni, _judgmentAreaUI, _runwayGameModeUI, _avatarCreatePosition, _di, _walkingTime);
}

bool RunwayGameModeController::CreateAvatar() {
    const auto& show = ContentsDataManager::Instance()->ContentsInGameData();
    const LocalCharacter& outfit = OffLineDataManager::Instance().CharacterInfo().GetGameTempAvatar();
    // Checked before any doll is touched, so a refusal leaves the scene as it was.
    if (!show || !outfit.IsSet()) return false;

    _currentAvatar = _avatarInfo[show->Gender == Gender::Female ? 0 : 1].Avatar;
    Node& doll = _currentAvatar->GetNode();
    doll.SetLocalPosition(_avatarCreatePosition);
    doll.SetLocalEuler(Vec3(0));
    doll.SetActive(true);
    _currentAvatar->BlinkEyes();
    _currentAvatar->SetSkinColor(outfit.SkinColorIndex);
    _currentAvatar->EquipPartsList(outfit.PartsList);
    SetIdleAnimation();
    return true;
}

void RunwayGameModeController::SetInGameData() {
    const auto& show = ContentsDataManager::Instance()->ContentsInGameData();
    if (!show) return;
    // Rows are appended, so this is to be called once for a show.
    for (const NoteTableCSVData* row : NoteUtility::GetNoteGroupData(show->NoteGroupIndex))
        _noteDataLists.push_back(
            {row->NoteIndex, row->NoteCreateTime, row->NotePosition, row->NoteHeight, row->NoteType});
    // Kept for the scores, which look the show up again by this index.
    _contensIndex = show->ContentsIndex;
}

Routine RunwayGameModeController::InitGameMode() {
    _cameraAni->Play();
    co_await WaitSecond::Get(_walkingTime);
    PlayContents();
}

void RunwayGameModeController::PlayContents() {
    PauseCamAnimation(false);
    CreateNote();
    PlayWalkingAnimation();
    MoveAvatar(false);
}

Routine RunwayGameModeController::CreateNote(std::vector<NoteData> notes) {
    // Counted from the start, so that late frames do not add up and carry the notes off the beat.
    double due = Time::Now();
    double previous = 0;
    for (const NoteData& note : notes) {
        // Each note adds its distance from the one before: times 2, 2 and 5 add 2, 0 and 3
        // seconds, so the second note comes with the first. A time lower than the one before adds
        // 0 instead of pulling the beat back.
        due += std::max(note.NoteCreateTime - std::exchange(previous, note.NoteCreateTime), 0.0);
        // Only what is left until the due time is waited: with a note due at 5 and the clock at
        // 4.9, that is 0.1 seconds.
        co_await Wait::Seconds(static_cast<float>(due - Time::Now()));
        _judgmentAreaUI->InitNoteData(note);
    }
}

void RunwayGameModeController::PlayCameraAni(bool) {
    _cameraAni->Play();
}

void RunwayGameModeController::PauseCamAnimation(bool isPause) {
    // Speed 0 holds the clip where it is, so that speed 1 goes on from the same place.
    _cameraAni->SetSpeed(isPause ? 0 : 1);
}

const RunwayGameModeController::InGameAvatarInfo& RunwayGameModeController::GetAvatarInfo(Gender gender) const {
    return _avatarInfo[_avatarInfo[0].Gender == gender ? 0 : 1];
}

RunwayGameModeController::Motion RunwayGameModeController::GetAnimationClip(RunwayAvatarState state) {
    // The state changes even when no clip is found, so the checks on it still hold for a step
    // without a motion.
    _runwayState = state;
    const InGameAvatarInfo& info = GetAvatarInfo(_currentAvatar->Gender());
    const int poses = static_cast<int>(info.PhotoClip.size());
    switch (state) {
        case Walking: return info.WalkClip;
        case Miss: return info.MissClip;
        // Drawn anew on each call. A doll without poses gives null, and the pose then takes no
        // time.
        case Photo: return poses == 0 ? nullptr : info.PhotoClip[Random::Range(0, poses)];
        case Turn: return info.TurnClip;
        case Result: return info.ResultClip;
        // Idle starts its own clip here and gives null, so Perform plays nothing over it and
        // returns 0.
        case Idle: SetIdleAnimation(); break;
        case None: break;
    }
    return nullptr;
}

float RunwayGameModeController::Perform(RunwayAvatarState state, const char* name, float fadeSeconds) {
    const Motion clip = GetAnimationClip(state);
    // The length serves as the delay before the next step, so 0 for a missing clip lets the chain
    // go on instead of stopping it.
    if (!clip) return 0;
    ClipPlayer& player = _currentAvatar->AvatarAnimation();
    player.AddClip(clip, name);
    player.CrossFade(name, fadeSeconds);
    return clip->length;
}

void RunwayGameModeController::SetIdleAnimation() {
    _runwayState = Idle;
    _currentAvatar->AvatarAnimation().CrossFade(_currentAvatar->IdleClipName());
}

void RunwayGameModeController::PlayWalkingAnimation() {
    if (_runwayState != Photo) Perform(Walking, WalkClipName, 0);
}

void RunwayGameModeController::MoveAvatar(bool back) {
    // An earlier walk must not go on driving the same z.
    Tweens::Clear(tween);
    // With the default values the way out leads from z 11 to 20 in 6 seconds, and the way back to
    // 11 takes as long.
    tween = &Tweens::MoveLocal(_currentAvatar->GetNode(), AxisZ, back ? _avatarCreatePosition.z : _di, WalkSeconds);
    tween->OnComplete([this, back] {
        if (!back) return PlayPhotoAnimation();
        SetIdleAnimation();
        PlayResult();
    });
}

void RunwayGameModeController::PlayPhotoAnimation() {
    co = Invoke([this] { PlayTurnAnimation(); }, Perform(Photo, "photo", ClipPlayer::DefaultFade));
}

void RunwayGameModeController::PlayTurnAnimation() {
    co = Invoke([this] { WalkBack(); }, Perform(Turn, "turn", ClipPlayer::DefaultFade));
}

// The doll takes over the way and the half turn that the clip has given her skeleton.
void RunwayGameModeController::WalkBack() {
    // This also leaves the Turn state, so that a miss on the way back can make her stumble again.
    PlayWalkingAnimation();
    const std::vector<Node*>& bones = _currentAvatar->AvatarAnimation().GetNode().Children();
    Node& doll = _currentAvatar->GetNode();
    if (!bones.empty()) doll.SetLocalPosition(doll.LocalPosition() - Vec3(0, 0, bones.front()->LocalPosition().z));
    doll.SetLocalEuler({0, 180, 0});
    MoveAvatar(true);
}

void RunwayGameModeController::PlayResult() {
    co = Invoke([this] { OpenResultPop(); }, Perform(Result, "result", 0));
}

// Only the motion changes: the tween that carries her along the runway keeps running through the
// stumble.
void RunwayGameModeController::SetMiss() {
    if (!_currentAvatar->AvatarAnimation().IsPlaying(WalkClipName) || _runwayState == Photo || _runwayState == Turn)
        return;
    const auto recover = [this] {
        // The walk may have ended during the stumble, and the pose, the turn or the bow must not
        // be replaced by walking.
        if (_runwayState != Photo && _runwayState != Turn && _runwayState != Result) PlayWalkingAnimation();
    };
    // Not kept in co, where it would take the place of a pending step.
    Invoke(recover, Perform(Miss, "miss", ClipPlayer::DefaultFade));
}

void RunwayGameModeController::OpenResultPop() {
    RunwayResultPop::Instance()->OpenPop(ResultScore(), [this](int total) { AddFans(total); });
}

void RunwayGameModeController::AddFans(int total) const {
    // A total of 0 leaves the add-fan flag and the count as they were.
    if (total == 0) return;
    ContentsDataManager::Instance()->SetIsAddFan(true);
    ContentsDataManager::Instance()->SetAddFanCount(total);
    OffLineDataManager::Instance().UserInfo().AddFanCount(_currentAvatar->Gender(), total);
}

RunwayGameModeController::ScoreData RunwayGameModeController::ResultScore() const {
    const ContentsListCSVData* show = ContentsListUtility::GetContentsData(_contensIndex);
    return {show ? show->BasicsFanReward : 0, TotalJudgmentScore(), DesignScore()};
}

int RunwayGameModeController::TotalJudgmentScore() const {
    int points = 0;
    // Summed afresh from the recorded judgements, not taken from the score on the screen.
    for (const JudgmentAreaUI::JudgmentData& note : _judgmentAreaUI->ResultList())
        points += ShowPoints::ForNote(note.notetype, note.judgment);
    return points;
}

int RunwayGameModeController::DesignScore() const {
    return ShowPoints::ForOutfit(_currentAvatar->CurrentPartsIndexList(),
                                 ContentsListUtility::GetContentsData(_contensIndex));
}

}  // namespace Lumo
