#pragma once

#include "core/Lumo.h"
#include "engine/scene/Event.h"
#include "engine/tween/Tween.h"

namespace Lumo {

/// What a step changes. The kinds of one value use the x of `from` and `to`; the alpha kinds use the colours' alpha.
enum class TweenType {
    None = 0,
    Move = 1,
    MoveX,
    MoveY,
    MoveZ,
    LocalMove,
    LocalMoveX,
    LocalMoveY,
    LocalMoveZ,
    // These make no tween.
    TargetMove = 50,
    TargetRotate = 50,
    TargetScale = 50,
    TargetMoveLocal = 51,
    TargetRotateLocal = 51,
    // About one axis, the value is added at every update.
    Rotate = 100,
    RotateX,
    RotateY,
    RotateZ,
    LocalRotate,
    LocalRotateX,
    LocalRotateY,
    LocalRotateZ,
    Scale = 200,
    ScaleX,
    ScaleY,
    ScaleZ,
    Color = 1000,
    ColorTarget,
    ColorAlpha,
    CanvasGroupAlpha,
    ToggleActive = 1100,
    ToggleRenderer
};
DESCRIBE_ENUM(TweenType, None, Move, MoveX, MoveY, MoveZ, LocalMove, LocalMoveX, LocalMoveY, LocalMoveZ, TargetMove,
              TargetRotate, TargetScale, TargetMoveLocal, TargetRotateLocal, Rotate, RotateX, RotateY, RotateZ,
              LocalRotate, LocalRotateX, LocalRotateY, LocalRotateZ, Scale, ScaleX, ScaleY, ScaleZ, Color, ColorTarget,
              ColorAlpha, CanvasGroupAlpha, ToggleActive, ToggleRenderer)

enum class LoopType { None, LoopOnce, Clamp, PingPong };
DESCRIBE_ENUM(LoopType, None, LoopOnce, Clamp, PingPong)

/// One step of an animation that is written as scene data.
class TweenerSession : public Object {
public:
    /// Sets the target that serves when there is no other; with `fromOnCreate`, puts the targets at their start.
    void Init(Node& object);
    void Play();
    /// One target. Without `isEvent` it is the bare tween: no delay, easing, loop or completion.
    void Play(int idx, Node* target, bool isEvent);
    void PlayReverse();
    /// No completion runs.
    void Stop();
    /// The step is finished when the first of its tweens is.
    void OnTweenComplete();

    /// Eases the tween in from where its target stands now.
    void InitBlend(Tween& tween) const;
    void SetAlphaScale(float scale);

    bool isPlaying() const { return _isStarted; }
    bool IsCompleted() const { return _isCompleted; }
    float TotalDuration() const;
    const std::string& ToString() const { return name; }

    std::string name;
    /// In a sequence, the next step starts with this one.
    bool isContinue = false;
    bool enableStart = false, disableEnd = false, fromOnCreate = false;
    std::vector<Ref<Node>> targets;
    TweenType type = TweenType::Move;
    /// The material's colour for `ColorTarget`.
    std::string typeTarget;
    Vec3 from, to;
    Color fromColor, toColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Object> hint;
    bool isMultiDelay = false;
    float delay = 0;
    std::vector<float> delays;
    float duration = 0.5f;
    float blendTime = 0.1f;
    LoopType loopType = LoopType::None;
    int loopCount = 0;
    Ease easing = Ease::Linear;
    Curve curve, additiveCurve;
    Event<> OnStart, OnFinished;

private:
    void PlayAll(bool isEvent);
    void SwapDirection();
    Tween* Create(Node& target) const;
    Tween* CreateTransformTween(Node& target) const;
    Tween& CreateToggle(Node& target, bool state, std::function<void(bool)> set) const;
    void SetUp(Tween& tween, int idx, Node& target);

    Ref<Node> subTarget;
    std::vector<Ref<Tween>> tweens;
    bool _isStarted = false, _isCompleted = false;
    float alphaScale = -1;

    REFLECTED_RECORD(TweenerSession)
};

}  // namespace Lumo
