#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// A value that changes over time. `Tweens` starts one; the setters chain; keep it as a `Ref<Tween>`, which tests
/// false once it has ended. It ends with its owner, but runs on while that is inactive.
///     _fade = &Tweens::Alpha(node, 0, 0.15f).SetEase(Ease::OutQuad).SetRealTime().OnComplete([this] { Close(); });
class Tween : public Object {
public:
    enum class Loop { Once, Restart, PingPong };
    static constexpr int Endless = -1;

    /// Without this it starts from the value it finds when its delay is over.
    Tween& SetFrom(float value) { return SetFrom(Vec4(value, 0, 0, 0)); }
    Tween& SetFrom(Vec3 value) { return SetFrom(Vec4(value, 0)); }
    Tween& SetFrom(const Color& c) { return SetFrom(Vec4(c.r, c.g, c.b, c.a)); }
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    /// A curve that is not empty takes the place of the ease.
    Tween& SetCurve(Curve curve);
    /// Its value at the tween's progress is added to a single value.
    Tween& SetAdditiveCurve(Curve curve);
    /// `count` is the number of passes; there and back are two. 0 or less is without end.
    Tween& SetLoop(Loop loop, int count = Endless);
    Tween& SetRealTime(bool ignoreTimeScale = true);
    /// What an alpha or colour tween changes, if it is of the right kind, in place of the owner's own component.
    Tween& SetHint(Object* hint);

    Tween& OnStart(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);
    Tween& CompleteOnEveryPass(bool every = true);

    /// Replace each computed value before it is applied. A hook may clear itself.
    Tween& SetFloatHook(std::function<float(float)> hook);
    Tween& SetVectorHook(std::function<Vec3(Vec3)> hook);
    bool HasFloatHook() const { return static_cast<bool>(_floatHook); }

    int Id() const { return _id; }
    Object* Owner() const { return _owner; }
    Object* Hint() const { return _hint; }
    int LoopCount() const { return _passes; }
    Ease GetEase() const { return _ease; }
    const Curve& GetCurve() const { return _curve; }
    bool IsRealTime() const { return _realTime; }
    const std::function<void()>& Completion() const { return _onComplete; }

    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    /// With `complete`, the completion action runs first.
    void Cancel(bool complete = false);

private:
    friend class Tweens;
    enum class Form { Float, Vector, Other };

    Tween& SetFrom(Vec4 value);
    void Step();
    void Begin();
    void Apply(float progress);
    void EndPass();

    int _id = 0;
    Ref<Object> _owner;
    Ref<Object> _hint;
    Form _form = Form::Other;
    std::function<Vec4(Tween&)> _get;
    std::function<void(Tween&, Vec4)> _set;
    std::optional<Vec4> _from;
    Vec4 _to{0};
    bool _turnsShortWay = false;

    float _duration = 0, _delay = 0, _elapsed = 0;
    Ease _ease = Ease::Linear;
    Curve _curve, _additiveCurve;
    Loop _loop = Loop::Once;
    int _passes = 1;
    bool _realTime = false, _paused = false, _begun = false, _backward = false, _completeEveryPass = false;

    std::function<void()> _onStart, _onComplete;
    std::function<float(float)> _floatHook;
    std::function<Vec3(Vec3)> _vectorHook;
};

/// Starts and cancels tweens. An `axis` is 0, 1 or 2 for x, y or z.
class Tweens {
public:
    static Tween& Move(Node& node, Vec3 to, float seconds);
    static Tween& Move(Node& node, int axis, float to, float seconds);
    static Tween& MoveLocal(Node& node, Vec3 to, float seconds);
    static Tween& MoveLocal(Node& node, int axis, float to, float seconds);
    /// The anchored position of a widget.
    static Tween& MoveAnchored(Node& node, Vec2 to, float seconds);
    static Tween& Scale(Node& node, Vec3 to, float seconds);
    static Tween& Scale(Node& node, int axis, float to, float seconds);
    /// To local Euler angles, the shorter way.
    static Tween& RotateLocal(Node& node, Vec3 to, float seconds);
    /// By `degrees` about a local axis; looped, it turns on and on.
    static Tween& TurnLocal(Node& node, Vec3 axis, float degrees, float seconds);

    /// Of the node's `Tintable`; with `below`, of those below it as well.
    static Tween& Alpha(Node& node, float to, float seconds, bool below = false);
    static Tween& Tint(Node& node, const Color& to, float seconds);
    /// Of the node's `Fadable`.
    static Tween& GroupAlpha(Node& node, float to, float seconds);

    static Tween& Float(Object& owner, float from, float to, float seconds, std::function<void(float)> update);
    static Tween& Vector(Object& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> update);
    static Tween& Colors(Object& owner, Color from, Color to, float seconds, std::function<void(Color)> update);
    static Tween& After(Object& owner, float seconds, std::function<void()> action);

    static Tween* Find(int id);
    /// Every tween of `owner`; for a node, those of its components too.
    static void Cancel(const Object& owner);
    /// Cancels the tween in `handle`, if any, and empties it.
    static void Clear(Ref<Tween>& handle, bool complete = false);
    static size_t Count();

    /// Replaces the search for a target's components, so that a cache can serve it.
    using ComponentFinder = Component* (*)(Node& node, ObjectTest accepts);
    static void SetComponentFinder(ComponentFinder finder);

private:
    class Runner;
    template <class T, class Get, class Set>
    static Tween& Start(Object& owner, T to, float seconds, Get get, Set set);
    template <auto Get, auto Set>
    static Tween& StartVector(Node& node, Vec3 to, float seconds);
    template <auto Get, auto Set>
    static Tween& StartAxis(Node& node, int axis, float to, float seconds);
    template <class T>
    static Tween& StartValue(Object& owner, T from, T to, float seconds, std::function<void(T)> update);
};

}  // namespace Engine
