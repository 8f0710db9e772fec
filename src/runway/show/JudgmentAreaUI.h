#pragma once

#include <array>

#include "runway/show/RunwayGameModeController.h"
#include "runway/show/ShowPoints.h"

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Lumo {

class NoteInfo;

/// The lanes: it launches notes from a fixed pool, judges taps by where the note is, and answers each with a sound,
/// a word, sparks and hearts.
class JudgmentAreaUI : public CommonBehaviour {
public:
    using Judgment = Lumo::Judgment;
    struct JudgmentData {
        Judgment judgment{};
        NoteTypeEnum notetype{};
    };

    /// The note is dropped when the whole pool is in flight, or when its lane does not exist.
    void InitNoteData(const RunwayGameModeController::NoteData& notedata);
    /// Judges a tap and answers it at `position`. Outside all areas it is a miss that leaves no trace.
    Judgment CheckJudgment(const WidgetRect& notePosition, NoteTypeEnum noteType, Vec2 position);
    /// Sounds, shows, scores and records a judgement.
    void Announce(Judgment judgment, NoteTypeEnum noteType, Vec2 position);
    /// In the order they were judged.
    const std::vector<JudgmentData>& ResultList() const { return _resultList; }

    /// Null for a note without a type.
    std::shared_ptr<Sprite> SetNoteImage(NoteTypeEnum noteType) const;
    /// The x of a lane, counted from 1.
    float NoteCreatePosition(int index) const;
    /// How far a note rises.
    float NoteMaxMovePostionY() const;

protected:
    void OnCreated() override;

private:
    static void PlayFx(Judgment judgment, NoteTypeEnum noteType);
    void ShowJudgmentImage(Judgment judgment, NoteTypeEnum noteType, Vec2 position);
    void TweenJudgmentImage();
    void TweenHeartImage();
    void RestHearts();
    void AddNoteResultList(Judgment judgment, NoteTypeEnum noteType);

    std::vector<Ref<WidgetRect>> _noteCreateRects;
    /// Perfect, Great, Cool, Bad: the first that the note touches decides.
    std::array<Ref<WidgetRect>, 4> _judgmentArea;
    Ref<WidgetRect> _noteMaxPositionY;
    std::vector<Ref<NoteInfo>> noteInfos;
    /// Walking, Camera, Heart.
    std::array<std::shared_ptr<Sprite>, 3> _noteSprites;

    Ref<Image> _judgmentImage;
    /// Perfect to Miss.
    std::array<std::shared_ptr<Sprite>, 5> _judmentSprites;
    /// Every emitter on it or below it plays.
    Ref<Node> _particleSystem;
    Ref<Node> _heartGroup;
    std::vector<Ref<Node>> _heartImages;
    Ref<WidgetRect> _moveTarget;
    /// The score's text waits for the hearts to arrive.
    float _heartTweenDuration = 0.5f;

    std::vector<JudgmentData> _resultList;
    std::vector<Vec3> _heartHomes;
    Ref<Tween> tween, _heartTween;

    REFLECTED(JudgmentAreaUI)
};

}  // namespace Lumo
