/*
 * Runs one step by making a tween for each target, or for the node given to `Init` when there are
 * no targets. `Create` picks the tween by kind; `SetUp` then adds blending, delay, easing, loops
 * and the completion that reports back to the step. The list of tweens exists so that the step can
 * stop or rescale them, and it is emptied on completion. `ChannelOf` ties the transform kinds to
 * the order of `TweenType`, so those values must stay in groups of four.
 */
#include "ui/sequences/TweenerSession.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace Lumo {

DESCRIBE_RECORD(TweenerSession) {
    MEMBERS(name, isContinue, enableStart, disableEnd, fromOnCreate, targets, type, typeTarget, from, to, fromColor,
            toColor, hint, isMultiDelay, delay, delays, duration, blendTime, loopType, loopCount, easing, curve,
            additiveCurve, OnStart, OnFinished);
}

namespace {

/// A vector of a node that steps change: whole with `kind`, and by axis with the three kinds after it.
struct Channel {
    TweenType kind;
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);

    /// -1 for the whole vector.
    int AxisOf(TweenType type) const { return static_cast<int>(type) - static_cast<int>(kind) - 1; }
    bool IsRotation() const { return kind == TweenType::Rotate || kind == TweenType::LocalRotate; }
};

// `MoveY` is 3 and `Move` is 1, so the axis is 3 - 1 - 1 = 1, the y. `LocalMove`, 5, gives 3 for
// the first channel, which is out of range, and -1 for its own. Kinds outside the table, such as
// the colours, give null. The table is static, so the pointer stays valid in the tweens that
// capture it.
const Channel* ChannelOf(TweenType type) {
    static constexpr Channel channels[] = {{TweenType::Move, &Node::Position, &Node::SetPosition},
                                           {TweenType::LocalMove, &Node::LocalPosition, &Node::SetLocalPosition},
                                           {TweenType::Rotate, &Node::Euler, &Node::SetEuler},
                                           {TweenType::LocalRotate, &Node::LocalEuler, &Node::SetLocalEuler},
                                           {TweenType::Scale, &Node::LocalScale, &Node::SetLocalScale}};
    for (const Channel& channel : channels)
        if (channel.AxisOf(type) >= -1 && channel.AxisOf(type) <= 2) return &channel;
    return nullptr;
}

}  // namespace

void TweenerSession::Init(Node& object) {
    subTarget = &object;
    if (!fromOnCreate) return;
    // To put targets at their start, a bare tween of no duration runs with the start values as its
    // goal. `enableStart` is off meanwhile, so that initialising switches no target on. The scene
    // data is put back afterwards.
    const auto kept = std::tuple(enableStart, to, toColor, duration);
    std::tie(enableStart, to, toColor, duration) = std::tuple(false, from, fromColor, 0.0f);
    PlayAll(false);
    std::tie(enableStart, to, toColor, duration) = kept;
}

void TweenerSession::Play() {
    Stop();
    _isStarted = _isCompleted = false;
    PlayAll(true);
    _isStarted = true;
    // Raised last, so that listeners already find `isPlaying` true.
    OnStart.Raise();
}

void TweenerSession::PlayAll(bool isEvent) {
    if (targets.empty()) Play(0, subTarget, isEvent);
    // Listed targets replace the step's own node. An empty entry is skipped but keeps its index,
    // so `delays` still lines up.
    for (int i = 0; i < std::ssize(targets); ++i) Play(i, targets[i], isEvent);
}

void TweenerSession::Play(int idx, Node* target, bool isEvent) {
    if (!target) return;
    // Comes before `Create`, which reads the active state for `ToggleActive`: with `enableStart`
    // the first toggle therefore switches off.
    if (enableStart) target->SetActive(true);
    Tween* tween = Create(*target);
    if (!tween) return;
    if (isEvent) SetUp(*tween, idx, *target);
    tweens.emplace_back(tween);
}

// Tweens and their completions are made inside `Play`, while the data is swapped, so it can be
// swapped back at once. Listeners of `OnStart` still see the swapped values. A step that switches
// its target on at the start switches it off at the end of a reverse play.
void TweenerSession::PlayReverse() {
    SwapDirection();
    Play();
    SwapDirection();
}

void TweenerSession::SwapDirection() {
    std::swap(from, to);
    std::swap(fromColor, toColor);
    std::swap(enableStart, disableEnd);
}

// Leaves `_isCompleted` alone, so stopping a step doesn't count as finishing it.
void TweenerSession::Stop() {
    if (!tweens.empty()) _isStarted = false;
    for (Ref<Tween>& tween : std::exchange(tweens, {})) Tweens::Clear(tween);
}

void TweenerSession::OnTweenComplete() {
    // With several targets the first completion gets through; later ones of the same play return
    // here.
    if (std::exchange(_isCompleted, true)) return;
    // Before the event, whose listeners may play the step again.
    tweens.clear();
    _isStarted = false;
    OnFinished.Raise();
}

Tween* TweenerSession::Create(Node& target) const {
    switch (type) {
        case TweenType::Color: return &Tweens::Tint(target, toColor, duration).SetFrom(fromColor).SetHint(hint);
        case TweenType::ColorAlpha:
            return &Tweens::Alpha(target, toColor.a, duration).SetFrom(fromColor.a).SetHint(hint);
        case TweenType::CanvasGroupAlpha:
            return &Tweens::GroupAlpha(target, toColor.a, duration).SetFrom(fromColor.a).SetHint(hint);
        // The renderer is looked up at each update, and a target without one is left as it is.
        case TweenType::ColorTarget:
            return &Tweens::Colors(target, fromColor, toColor, duration, [&target, property = typeTarget](Color color) {
                if (auto* renderer = target.Get<MeshRenderer>()) renderer->GetMaterial().SetColor(property, color);
            });
        case TweenType::ToggleActive:
            return &CreateToggle(target, target.IsActiveSelf(), [&target](bool on) { target.SetActive(on); });
        case TweenType::ToggleRenderer: {
            const Ref<Drawable> renderer = target.Get<Drawable>();
            return renderer
                       ? &CreateToggle(target, renderer->IsEnabled(), [renderer](bool on) { renderer->SetEnabled(on); })
                       : nullptr;
        }
        default: return CreateTransformTween(target);
    }
}

Tween* TweenerSession::CreateTransformTween(Node& target) const {
    const Channel* channel = ChannelOf(type);
    if (!channel) return nullptr;
    const int axis = channel->AxisOf(type);
    if (axis < 0)
        return &Tweens::Vector(target, from, to, duration,
                               [&target, channel](Vec3 value) { (target.*channel->set)(value); });
    // Uses the x of the range for whichever axis it drives.
    return &Tweens::Float(target, from.x, to.x, duration, [&target, channel, axis](float value) {
        // Reads the vector afresh at each update, so the other two axes keep what others have set.
        Vec3 vector = (target.*channel->get)();
        // Rotation accumulates: updates of 1, 2 and 3 turn an axis from 0 to 6, whereas a position
        // would end at 3.
        vector[axis] = channel->IsRotation() ? vector[axis] + value : value;
        (target.*channel->set)(vector);
    });
}

Tween& TweenerSession::CreateToggle(Node& target, bool state, std::function<void(bool)> set) const {
    // The state is shared by all copies of the function and remembered between passes: a target
    // that is on goes off at the first pass and on again at the second.
    const auto flip = [state = std::make_shared<bool>(state), set = std::move(set)] { set(*state = !*state); };
    return Tweens::After(target, duration, flip).CompleteOnEveryPass();
}

void TweenerSession::SetUp(Tween& tween, int idx, Node& target) {
    InitBlend(tween);
    // With delays of 0.2 and 0 and a `delay` of 0.5, the first target waits 0.2; the second, and
    // those past the list, wait 0.5.
    tween.SetDelay(isMultiDelay && idx < std::ssize(delays) && delays[idx] > 0 ? delays[idx] : delay);
    easing == Ease::Curve ? tween.SetCurve(curve) : tween.SetEase(easing);
    if (loopType == LoopType::Clamp) tween.SetLoop(Tween::Loop::Restart, loopCount);
    // There and back are two passes, so a `loopCount` of 3 gives 6. `LoopOnce` sets no loop, just
    // like `None`.
    if (loopType == LoopType::PingPong) tween.SetLoop(Tween::Loop::PingPong, loopCount * 2);
    tween.SetAdditiveCurve(additiveCurve);
    // The tween's existing completion is fetched first and called by hand. Hiding comes before
    // `OnTweenComplete`, because a listener there may play the step again and the target would
    // then be hidden under the new play. The step is held by a `Ref` and tested, as it may be gone
    // by then.
    tween.OnComplete([self = Ref(this), own = tween.Completion(), hidden = Ref(disableEnd ? &target : nullptr)] {
        if (own) own();
        if (hidden) hidden->SetActive(false);
        if (self) self->OnTweenComplete();
    });
}

void TweenerSession::InitBlend(Tween& tween) const {
    const Channel* channel = ChannelOf(type);
    const auto* target = dynamic_cast<Node*>(tween.Owner());
    if (blendTime == 0 || !channel || !target) return;
    // The blend goes from this value to the tween's own: from 10, with the tween at 20 and half of
    // `blendTime` gone, the result is 15. The clock starts here, not after the delay. Single axes
    // of rotation and scale get no blend.
    const Vec3 captured = (target->*channel->get)();
    const auto share = [start = Time::Now(), time = blendTime] {
        return static_cast<float>(Time::Now() - start) / time;
    };
    const int axis = channel->AxisOf(type);
    if (axis < 0) {
        tween.SetVectorHook([&tween, captured, share](Vec3 value) {
            if (share() >= 1) tween.SetVectorHook({});
            return Lerp(captured, value, share());
        });
    } else if (channel->kind == TweenType::Move || channel->kind == TweenType::LocalMove) {
        tween.SetFloatHook([&tween, start = captured[axis], share](float value) {
            if (share() >= 1) tween.SetFloatHook({});
            return Lerp(start, value, share());
        });
    }
}

// Changes only the tweens that exist now. The hook reads `alphaScale` through the step, so a later
// call with another scale below 1 needs no new hook. A scale of 0.5 turns 0.8 into 0.4.
void TweenerSession::SetAlphaScale(float scale) {
    alphaScale = scale;
    for (Tween* tween : tweens) {
        if (tween && scale >= 1) tween->SetFloatHook({});
        if (tween && scale < 1 && !tween->HasFloatHook())
            tween->SetFloatHook(
                [self = Ref(this)](float value) { return self ? std::min(self->alphaScale * value, 1.0f) : value; });
    }
}

float TweenerSession::TotalDuration() const {
    if (!isMultiDelay) return delay + duration;
    // Delays of 0.2 and 0.6 with a duration of 0.5 give 1.1. Loops aren't counted.
    return (delays.empty() ? 0 : *std::max_element(delays.begin(), delays.end())) + duration;
}

}  // namespace Lumo
