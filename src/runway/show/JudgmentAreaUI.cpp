/*
 * Judges notes against the judgment areas and plays out the result. `InitNoteData` hands incoming
 * data to an idle note from a fixed pool. `CheckJudgment` finds the area that a note overlaps and
 * passes a hit to `Announce`, which plays the sound, shows the word, sends the hearts flying,
 * updates the score display and records the result. The word and the hearts run on separate
 * tweens, and a new one clears its predecessor.
 */
#include "runway/show/JudgmentAreaUI.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "runway/show/NoteInfo.h"
#include "runway/show/RunwayGameModeUI.h"
#include "ui/layout/RectExtensions.h"

namespace Lumo {
namespace {

constexpr float WordSeconds = 1.5f;
/// Canvas units a frame, by the end of the word's fade.
constexpr float WordRise = 5;

// Ties a note type to its sounds and its analytics event, so that the lookups share one table.
struct NoteKind {
    NoteTypeEnum type;
    FXSound success, failure;
    AnalyticsEvent event;
};

constexpr std::array<NoteKind, 3> NoteKinds{{
    {NoteTypeEnum::Walking, FXSound::Walking_Success, FXSound::Walking_Fail,
     AnalyticsEvent::fashionshow_Ingame_note_walking},
    {NoteTypeEnum::Camera, FXSound::Camera_Success, FXSound::Camera_Fail,
     AnalyticsEvent::fashionshow_Ingame_note_capture},
    {NoteTypeEnum::Heart, FXSound::Heart_Success, FXSound::Heart_Fail, AnalyticsEvent::fashionshow_Ingame_note_heart},
}};

// Null for a type that is not in the table; callers then leave out the sprite, sound or event.
const NoteKind* KindOf(NoteTypeEnum type) {
    const auto* found =
        std::find_if(NoteKinds.begin(), NoteKinds.end(), [type](auto& kind) { return kind.type == type; });
    return found == NoteKinds.end() ? nullptr : found;
}

}  // namespace

DESCRIBE(JudgmentAreaUI, CommonBehaviour) {
    MEMBERS(_noteCreateRects, _judgmentArea, _noteMaxPositionY, noteInfos, _noteSprites, _judgmentImage,
            _judmentSprites, _particleSystem, _heartGroup, _heartImages, _moveTarget, _heartTweenDuration);
}

void JudgmentAreaUI::OnCreated() {
    // The places are taken before a flight has moved the hearts, and `RestHearts` brings them back
    // there.
    for (const Ref<Node>& heart : _heartImages) _heartHomes.push_back(heart->LocalPosition());
}

void JudgmentAreaUI::InitNoteData(const RunwayGameModeController::NoteData& notedata) {
    // Positions count from 1, as `NoteCreatePosition` expects. Data outside the range is dropped
    // here, before its `at` could throw.
    if (notedata.NotePosition < 1 || notedata.NotePosition > std::ssize(_noteCreateRects)) return;
    // The first idle note takes the data. If the whole pool is playing, the data is dropped.
    for (const Ref<NoteInfo>& note : noteInfos)
        if (!note->IsPlay()) return note->SetNote(notedata);
}

std::shared_ptr<Sprite> JudgmentAreaUI::SetNoteImage(NoteTypeEnum noteType) const {
    // The sprites follow the enum's values from 1, not the order of the table, so the array must
    // match the enum.
    return KindOf(noteType) ? _noteSprites[static_cast<size_t>(noteType) - 1] : nullptr;
}

float JudgmentAreaUI::NoteCreatePosition(int index) const {
    return _noteCreateRects.at(index - 1)->AnchoredPosition().x;
}

float JudgmentAreaUI::NoteMaxMovePostionY() const {
    return _noteMaxPositionY->AnchoredPosition().y;
}

Judgment JudgmentAreaUI::CheckJudgment(const WidgetRect& notePosition, NoteTypeEnum noteType, Vec2 position) {
    // The first overlapping area wins, and its place gives the judgment: area 0 becomes value 1.
    // The order of the areas must therefore follow the enum, with the area to be preferred first.
    for (size_t i = 0; i < _judgmentArea.size(); ++i) {
        if (!RectExtensions::OverlapsStratch(*_judgmentArea[i], notePosition)) continue;
        const auto judgment = static_cast<Judgment>(i + 1);
        Announce(judgment, noteType, position);
        return judgment;
    }
    // A miss is returned without being announced: no sound, word or result entry comes from this
    // path.
    return Judgment::Miss;
}

void JudgmentAreaUI::Announce(Judgment judgment, NoteTypeEnum noteType, Vec2 position) {
    PlayFx(judgment, noteType);
    ShowJudgmentImage(judgment, noteType, position);
    AddNoteResultList(judgment, noteType);
}

void JudgmentAreaUI::PlayFx(Judgment judgment, NoteTypeEnum noteType) {
    if (const NoteKind* kind = KindOf(noteType))
        SoundManager::Instance().TakePlay(judgment == Judgment::Miss ? kind->failure : kind->success, 1, 1, 0, false);
}

void JudgmentAreaUI::ShowJudgmentImage(Judgment judgment, NoteTypeEnum noteType, Vec2 position) {
    _judgmentImage->GetNode().SetLocalPosition({position, 0});
    _judgmentImage->SetSprite(_judmentSprites[static_cast<size_t>(judgment) - 1]);
    // A miss leaves the sparks of the hit before it where they are.
    if (judgment != Judgment::Miss) {
        _particleSystem->SetLocalPosition({position, 0});
        _particleSystem->SetActive(true);
        for (ParticleEmitter* emitter : _particleSystem->GetAllBelow<ParticleEmitter>()) emitter->Play();
        // The group is moved before the flight starts, because `TweenHeartImage` reads the hearts'
        // world positions as its starting points.
        _heartGroup->SetLocalPosition({position, 0});
        TweenHeartImage();
    }
    // The score display gets the flight time of the hearts along with the judgment.
    RunwayGameModeController::Instance()->RunwayGameModeUI().UpdateUIScore(noteType, judgment, _heartTweenDuration);
    _judgmentImage->GetNode().SetActive(true);
    TweenJudgmentImage();
}

void JudgmentAreaUI::TweenJudgmentImage() {
    Node& word = _judgmentImage->GetNode();
    Tweens::Clear(tween);
    tween = &Tweens::Float(*this, 0, 1, WordSeconds, [this, &word](float progress) {
        // Adds to the present position, so the word speeds up as it fades: 2.5 units in a frame at
        // progress 0.5, nearly 5 at the end. The total height depends on the number of frames.
        word.SetLocalPosition(word.LocalPosition() + Vec3(0, WordRise * progress, 0));
        _judgmentImage->SetAlpha(1 - progress);
    });
    tween->OnComplete([this, &word] {
        word.SetLocalPosition(Vec3(0));
        // Undoes the fade, so the next word starts opaque.
        _judgmentImage->SetColor(Color::White());
        word.SetActive(false);
    });
}

void JudgmentAreaUI::TweenHeartImage() {
    std::vector<Vec3> starts;
    for (const Ref<Node>& heart : _heartImages) {
        heart->SetActive(true);
        starts.push_back(heart->Position());
    }
    Tweens::Clear(_heartTween);
    _heartTween = &Tweens::Float(*this, 0, 1, _heartTweenDuration, [this, starts](float progress) {
        // Read anew on each update, so the hearts still arrive if the target moves during the
        // flight. The starts are captured by value, since the local vector is gone by then.
        const Vec2 target = RectExtensions::WorldRect(*_moveTarget).Min();
        for (size_t i = 0; i < starts.size(); ++i)
            _heartImages[i]->SetPosition({Lerp(Vec2(starts[i]), target, progress), 0});
    });
    _heartTween->OnComplete([this] { RestHearts(); });
}

// To their places in the group, not to where this flight began: that may have been halfway through another.
void JudgmentAreaUI::RestHearts() {
    for (size_t i = 0; i < _heartImages.size(); ++i) {
        _heartImages[i]->SetActive(false);
        _heartImages[i]->SetLocalPosition(_heartHomes[i]);
    }
}

void JudgmentAreaUI::AddNoteResultList(Judgment judgment, NoteTypeEnum noteType) {
    // The result is kept even for a type without a table row; just the analytics event is left
    // out.
    _resultList.push_back({judgment, noteType});
    if (const NoteKind* kind = KindOf(noteType)) AnalyticsEventLog::LogEvent(kind->event);
}

}  // namespace Lumo
