/*
 * Keeps decorations changing through an endless chain of random tweens. StartCycle in each effect
 * picks a target and a time and hands the tween to Run, which keeps it in `_tween` and calls
 * StartCycle again when it completes. Enabling the component starts the chain; disabling it clears
 * the tween and so breaks it.
 */
#include "ui/effects/RandomEffects.h"

#include <numbers>

#include "core/CommonUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "ui/effects/RestingPlace.h"

namespace Lumo {

void RandomEffect::Run(Tween& tween, const std::vector<Ease>& easings) {
    // A start called by hand during a cycle replaces that cycle; otherwise two chains would run
    // side by side.
    Tweens::Clear(_tween);
    _tween = &tween;
    // An empty list leaves the tween with the easing it came with.
    if (!easings.empty()) tween.SetEase(easings[Random::Range(0, static_cast<int>(easings.size()))]);
    tween.OnComplete([self = Ref(this)] {
        if (self && self->IsRunning()) self->StartCycle();
    });
}

DESCRIBE(RandomAlphaEffect, CommonBehaviour) {
    MEMBERS(_minAniTime, _maxAniTime, _minAlpha, _maxAlpha, _tweenTypeList, _isPingpong);
}

DESCRIBE(RandomAlpha, RandomAlphaEffect) {
    // The list itself lives in the base class; the two subclasses differ only in its reflected
    // name.
    type.Add("_alphaImageList", &RandomAlpha::_subjects);
}

DESCRIBE(RandomAlphaObject, RandomAlphaEffect) {
    type.Add("_alphaObjectList", &RandomAlphaObject::_subjects);
}

void RandomAlphaEffect::StartAni() {
    const auto show = [this](float value) {
        // With ping-pong, a value of 0.5 gives sin(pi / 2) = 1, and both 0 and 1 give about 0, so
        // one cycle meets the next without a jump.
        const float alpha = _isPingpong ? std::sin(value * std::numbers::pi_v<float>) : value;
        for (Tintable* subject : _subjects)
            if (subject) CommonUtility::SetAlpha(*subject, alpha);
    };
    Run(Tweens::Float(*this, _minAlpha, _maxAlpha, Random::Range(_minAniTime, _maxAniTime), show), _tweenTypeList);
}

DESCRIBE(RandomColorObject, CommonBehaviour) {
    MEMBERS(_minColorTime, _maxColorTime, _minColor, _maxColor, _aniTweenType);
}

void RandomColorObject::StartColor() {
    Color _setColor;
    // Each channel is drawn on its own, so the colour need not lie on the line between the two
    // limits.
    for (float Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a})
        _setColor.*channel = Random::Range(_minColor.*channel, _maxColor.*channel);
    Run(Tweens::Tint(GetNode(), _setColor, Random::Range(_minColorTime, _maxColorTime)), _aniTweenType);
}

DESCRIBE(RandomMoveObject, CommonBehaviour) {
    MEMBERS(_minMoveTime, _maxMoveTime, _moveDistance, _AniTweenType, _isSpline);
}

void RandomMoveObject::OnCreated() {
    // The box is centred on the resting place: a place of (100, 50) and a distance of (40, 20)
    // give a corner at (80, 40).
    const Vec2 corner = Vec2(RestingPlace::Of(GetNode())) - _moveDistance / 2.0f;
    _bound = {corner.x, corner.y, _moveDistance.x, _moveDistance.y};
}

Vec3 RandomMoveObject::PointInBox() const {
    return {Random::Range(_bound.x, _bound.Max().x), Random::Range(_bound.y, _bound.Max().y), 0};
}

void RandomMoveObject::MoveStart() {
    // The path starts where the node is now, so cycles join up, while the box stays where
    // OnCreated put it.
    _splinePos = {RestingPlace::Of(GetNode()), PointInBox(), PointInBox()};
    const auto move = [this](float t) {
        const auto& [start, first, second] = _splinePos;
        RestingPlace::Put(GetNode(), _isSpline ? CommonUtility::BezierCurve(t, start, first, second)
                                               : CommonUtility::BezierCurve(t, start, first));
    };
    const float seconds = Random::Range(_minMoveTime, _maxMoveTime) * (_isSpline ? 2.0f : 1.0f);
    Run(Tweens::Float(*this, 0, 1, seconds, move), _AniTweenType);
}

DESCRIBE(RandomRotate, CommonBehaviour) {
    MEMBERS(_minAniTime, _maxAniTime, _minRotate, _maxRotate, _tweenTypeList);
}

void RandomRotate::StartAni() {
    Vec3 _rotate;
    for (int axis = 0; axis < 3; ++axis) _rotate[axis] = Random::Range(_minRotate[axis], _maxRotate[axis]);
    Run(Tweens::RotateLocal(GetNode(), _rotate, Random::Range(_minAniTime, _maxAniTime)), _tweenTypeList);
}

DESCRIBE(RandomScaleObject, CommonBehaviour) {
    MEMBERS(_minScaleTime, _maxScaleTime, _minScale, _maxScale, _aniTweenType);
}

void RandomScaleObject::StartScale() {
    // One share serves all three axes: between (1, 1, 1) and (3, 3, 3), a share of 0.5 gives (2,
    // 2, 2).
    const Vec3 scale = Lerp(_minScale, _maxScale, Random::Range(0.0f, 1.0f));
    Run(Tweens::Scale(GetNode(), scale, Random::Range(_minScaleTime, _maxScaleTime)), _aniTweenType);
}

}  // namespace Lumo
