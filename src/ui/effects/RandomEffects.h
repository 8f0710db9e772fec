#pragma once

#include <array>

#include "core/CommonBehaviour.h"
#include "engine/tween/Tintable.h"
#include "engine/tween/Tween.h"

namespace Lumo {

/// Keeps a decoration changing while it is enabled: each cycle has a new target, time and easing.
class RandomEffect : public CommonBehaviour {
protected:
    void OnEnabled() override { StartCycle(); }
    void OnDisabled() override { Tweens::Clear(_tween); }

    virtual void StartCycle() = 0;
    /// Makes `tween` the running cycle, with one of `easings`; at its end the next begins.
    void Run(Tween& tween, const std::vector<Ease>& easings);

private:
    Ref<Tween> _tween;
};

/// Runs the alpha of its subjects from the minimum to the maximum, over and over.
class RandomAlphaEffect : public RandomEffect {
public:
    void StartAni();

protected:
    void StartCycle() override { StartAni(); }

    std::vector<Ref<Tintable>> _subjects;

private:
    float _minAniTime = 1, _maxAniTime = 2;
    float _minAlpha = 0, _maxAlpha = 1;
    std::vector<Ease> _tweenTypeList;
    /// The alpha is the sine of the value times pi, so from 0 to 1 it rises and falls.
    bool _isPingpong = false;

    REFLECTED(RandomAlphaEffect)
};

/// For the images of `_alphaImageList`.
class RandomAlpha : public RandomAlphaEffect {
    REFLECTED(RandomAlpha)
};

/// For the renderers of `_alphaObjectList`.
class RandomAlphaObject : public RandomAlphaEffect {
    REFLECTED(RandomAlphaObject)
};

class RandomColorObject : public RandomEffect {
public:
    void StartColor();

private:
    void StartCycle() override { StartColor(); }

    float _minColorTime = 1, _maxColorTime = 2;
    Color _minColor, _maxColor;
    std::vector<Ease> _aniTweenType;

    REFLECTED(RandomColorObject)
};

/// Wanders in a box round the place where it was created.
class RandomMoveObject : public RandomEffect {
public:
    void MoveStart();

protected:
    void OnCreated() override;

private:
    void StartCycle() override { MoveStart(); }
    Vec3 PointInBox() const;

    float _minMoveTime = 2, _maxMoveTime = 3;
    /// The box's width and height.
    Vec2 _moveDistance;
    std::vector<Ease> _AniTweenType;
    bool _isSpline = false;
    Rect _bound;
    std::array<Vec3, 3> _splinePos;

    REFLECTED(RandomMoveObject)
};

class RandomRotate : public RandomEffect {
public:
    void StartAni();

private:
    void StartCycle() override { StartAni(); }

    float _minAniTime = 1, _maxAniTime = 2;
    Vec3 _minRotate, _maxRotate;
    std::vector<Ease> _tweenTypeList;

    REFLECTED(RandomRotate)
};

class RandomScaleObject : public RandomEffect {
public:
    void StartScale();

private:
    void StartCycle() override { StartScale(); }

    float _minScaleTime = 1, _maxScaleTime = 2;
    Vec3 _minScale{1}, _maxScale{1};
    std::vector<Ease> _aniTweenType;

    REFLECTED(RandomScaleObject)
};

}  // namespace Lumo
