/*
 * Starts tweens, keeps them in one list and steps them in the world's Tweens phase. The public
 * starters all lead to Start, which wraps a typed getter and setter in functions on Vec4, so that
 * Tween itself need not know what it changes. Cancelling only marks a tween as ended; Runner
 * erases it after its loop, so a tween outlives the callbacks it runs while being stepped.
 */
#include <algorithm>

#include "engine/Console.h"
#include "engine/scene/WidgetRect.h"
#include "engine/scene/World.h"
#include "engine/tween/Tintable.h"
#include "engine/tween/Tween.h"

namespace Engine {
namespace {

// While this is null, Subject asks the node itself.
Tweens::ComponentFinder finder = nullptr;

/// The hint when it is a `T`, else the node's own.
template <class T>
T* Subject(const Tween& tween, Node& node) {
    // A hint of the wrong kind is passed over, not an error. The search runs anew on each call, so
    // a hint set after the tween was started still counts.
    if (auto* hinted = dynamic_cast<T*>(tween.Hint())) return hinted;
    if (auto* hintedNode = dynamic_cast<Node*>(tween.Hint()); hintedNode && hintedNode->Get<T>())
        return hintedNode->Get<T>();
    return finder ? dynamic_cast<T*>(finder(node, IsA<T>)) : node.Get<T>();
}

Color ColorOf(const Tween& tween, Node& node) {
    const Tintable* subject = Subject<Tintable>(tween, node);
    // With nothing to tint the start is white, which also gives Alpha a start of 1.
    return subject ? subject->GetColor() : Color::White();
}

void SetAlphaOf(Tintable* subject, float alpha) {
    if (!subject) return;
    Color color = subject->GetColor();
    color.a = alpha;
    subject->SetColor(color);
}

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

Vec4 Pack(float value) {
    return {value, 0, 0, 0};
}
Vec4 Pack(Vec3 value) {
    return {value, 0};
}
Vec4 Pack(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

/// Owns the tweens and steps them in the order they were started.
class Tweens::Runner : public System {
public:
    static std::vector<std::unique_ptr<Tween>>& All() { return World::Use<Runner>()._tweens; }

    void Step(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // One that a callback starts has its first step in the next frame.
        for (size_t i = 0, count = _tweens.size(); i < count; ++i) StepOne(*_tweens[i]);
        // Erasing waits until the loop is done, so the indices and the count taken at its start
        // stay valid.
        std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive(); });
    }

private:
    static void StepOne(Tween& tween) {
        // An owner that is gone ends the tween here without its completion action.
        if (!tween._owner) tween.Cancel();
        try {
            if (tween.IsAlive()) tween.Step();
        } catch (...) {
            // An exception from a callback ends only the tween that threw; those after it still
            // get their step.
            Console::ReportCaught();
            tween.Cancel();
        }
    }

    // Held by pointer, so a `Tween&` stays valid when a callback starts another tween and the list
    // grows.
    std::vector<std::unique_ptr<Tween>> _tweens;
};

template <class T, class Get, class Set>
Tween& Tweens::Start(Object& owner, T to, float seconds, Get get, Set set) {
    static int lastId = 0;
    // The tween is in the list at once but takes no step before the caller's chained setters have
    // run, unless it is started from within a setter's argument.
    Tween& tween = *Runner::All().emplace_back(std::make_unique<Tween>());
    tween._id = ++lastId;
    tween._owner = &owner;
    tween._to = Pack(to);
    tween._duration = seconds;
    // The form selects which hook Apply uses. Colours stay `Other` and pass through neither.
    if constexpr (std::is_same_v<T, float>) tween._form = Tween::Form::Float;
    if constexpr (std::is_same_v<T, Vec3>) tween._form = Tween::Form::Vector;
    tween._get = [get](Tween& self) { return Pack(get(self)); };
    // The type of the target picks one of these branches at compile time; a float uses just the
    // first component.
    tween._set = [set](Tween& self, Vec4 v) {
        if constexpr (std::is_same_v<T, float>) set(self, v.x);
        if constexpr (std::is_same_v<T, Vec3>) set(self, Vec3(v));
        if constexpr (std::is_same_v<T, Color>) set(self, Color{v.x, v.y, v.z, v.w});
    };
    return tween;
}

// The callbacks below hold their node by reference: they run only while it lives, as it is their tween's owner.

template <auto Get, auto Set>
Tween& Tweens::StartVector(Node& node, Vec3 to, float seconds) {
    return Start(
        node, to, seconds, [&node](Tween&) { return (node.*Get)(); }, [&node](Tween&, Vec3 v) { (node.*Set)(v); });
}

template <auto Get, auto Set>
Tween& Tweens::StartAxis(Node& node, int axis, float to, float seconds) {
    // The setter reads the whole vector again at each step and replaces one component, so tweens
    // on different axes of the same node can run side by side.
    return Start(
        node, to, seconds, [&node, axis](Tween&) { return (node.*Get)()[axis]; },
        [&node, axis](Tween&, float v) { (node.*Set)(With((node.*Get)(), axis, v)); });
}

template <class T>
Tween& Tweens::StartValue(Object& owner, T from, T to, float seconds, std::function<void(T)> update) {
    // `from` is only the default: Begin does not ask for it if SetFrom was called.
    return Start(
        owner, to, seconds, [from](Tween&) { return from; },
        [update = std::move(update)](Tween&, T value) {
            if (update) update(value);
        });
}

Tween& Tweens::Move(Node& node, Vec3 to, float seconds) {
    return StartVector<&Node::Position, &Node::SetPosition>(node, to, seconds);
}

Tween& Tweens::Move(Node& node, int axis, float to, float seconds) {
    return StartAxis<&Node::Position, &Node::SetPosition>(node, axis, to, seconds);
}

Tween& Tweens::MoveLocal(Node& node, Vec3 to, float seconds) {
    return StartVector<&Node::LocalPosition, &Node::SetLocalPosition>(node, to, seconds);
}

Tween& Tweens::MoveLocal(Node& node, int axis, float to, float seconds) {
    return StartAxis<&Node::LocalPosition, &Node::SetLocalPosition>(node, axis, to, seconds);
}

Tween& Tweens::MoveAnchored(Node& node, Vec2 to, float seconds) {
    const Ref<WidgetRect> rect = node.GetRect();
    // Runs as a Vec3 with z at 0, so a vector hook works on it too.
    return Start(
        node, Vec3(to, 0), seconds, [rect](Tween&) { return Vec3(rect->AnchoredPosition(), 0); },
        [rect](Tween&, Vec3 v) { rect->SetAnchoredPosition(v); });
}

Tween& Tweens::Scale(Node& node, Vec3 to, float seconds) {
    return StartVector<&Node::LocalScale, &Node::SetLocalScale>(node, to, seconds);
}

Tween& Tweens::Scale(Node& node, int axis, float to, float seconds) {
    return StartAxis<&Node::LocalScale, &Node::SetLocalScale>(node, axis, to, seconds);
}

Tween& Tweens::RotateLocal(Node& node, Vec3 to, float seconds) {
    Tween& tween = StartVector<&Node::LocalEuler, &Node::SetLocalEuler>(node, to, seconds);
    // Begin reads this once the starting angles are known, so setting it after Start is in time.
    tween._turnsShortWay = true;
    return tween;
}

Tween& Tweens::TurnLocal(Node& node, Vec3 axis, float degrees, float seconds) {
    // The tween supplies the angle since the start of the pass, and this applies just the part not
    // yet turned: 30 and then 45 turn the node by 30 and by 15. At the full angle `turned` goes
    // back to 0, so a pass restarted from 0 goes on from the rotation reached.
    auto turn = [&node, axis = glm::normalize(axis), degrees, turned = 0.0f](float angle) mutable {
        node.SetLocalRotation(
            glm::normalize(node.LocalRotation() * glm::angleAxis(glm::radians(angle - turned), axis)));
        turned = angle == degrees ? 0 : angle;
    };
    return Float(node, 0, degrees, seconds, turn);
}

Tween& Tweens::Alpha(Node& node, float to, float seconds, bool below) {
    const auto set = [&node, below](Tween& tween, float alpha) {
        SetAlphaOf(Subject<Tintable>(tween, node), alpha);
        // Looked up at each step, so a component added below during the tween is faded as well.
        // All get the same alpha, whatever they had before.
        if (below)
            for (Tintable* inner : node.GetAllBelow<Tintable>(true)) SetAlphaOf(inner, alpha);
    };
    return Start(
        node, to, seconds, [&node](Tween& tween) { return ColorOf(tween, node).a; }, set);
}

Tween& Tweens::Tint(Node& node, const Color& to, float seconds) {
    const auto set = [&node](Tween& tween, const Color& color) {
        if (auto* subject = Subject<Tintable>(tween, node)) subject->SetColor(color);
    };
    return Start(
        node, to, seconds, [&node](Tween& tween) { return ColorOf(tween, node); }, set);
}

Tween& Tweens::GroupAlpha(Node& node, float to, float seconds) {
    const auto get = [&node](Tween& tween) {
        const auto* group = Subject<Fadable>(tween, node);
        // Without a group the tween starts from 1 and still runs its full time, but sets nothing.
        return group ? group->Alpha() : 1.0f;
    };
    const auto set = [&node](Tween& tween, float alpha) {
        if (auto* group = Subject<Fadable>(tween, node)) group->SetAlpha(alpha);
    };
    return Start(node, to, seconds, get, set);
}

Tween& Tweens::Float(Object& owner, float from, float to, float seconds, std::function<void(float)> update) {
    return StartValue(owner, from, to, seconds, std::move(update));
}

Tween& Tweens::Vector(Object& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> update) {
    return StartValue(owner, from, to, seconds, std::move(update));
}

Tween& Tweens::Colors(Object& owner, Color from, Color to, float seconds, std::function<void(Color)> update) {
    return StartValue(owner, from, to, seconds, std::move(update));
}

Tween& Tweens::After(Object& owner, float seconds, std::function<void()> action) {
    // The value goes nowhere; the tween serves as a timer. The action is lost if the tween is
    // cancelled without `complete` or the owner goes first.
    return Float(owner, 0, 1, seconds, {}).OnComplete(std::move(action));
}

Tween* Tweens::Find(int id) {
    for (const auto& tween : Runner::All())
        if (tween->_id == id && tween->IsAlive()) return tween.get();
    return nullptr;
}

void Tweens::Cancel(const Object& owner) {
    for (const auto& tween : Runner::All()) {
        const auto* component = dynamic_cast<Component*>(tween->Owner());
        // Cancels without completing, so no completion action can start a tween and move the list
        // under this loop.
        if (tween->Owner() == &owner || (component && &component->GetNode() == &owner)) tween->Cancel();
    }
}

void Tweens::Clear(Ref<Tween>& handle, bool complete) {
    // The handle is emptied before the cancel, so a completion action may store a new tween in it
    // without losing it.
    if (Tween* tween = std::exchange(handle, nullptr)) tween->Cancel(complete);
}

size_t Tweens::Count() {
    const auto& all = Runner::All();
    // Leaves out tweens that have ended, or whose owner is gone, but that have not been swept yet.
    return std::count_if(all.begin(), all.end(), [](const auto& tween) { return tween->IsAlive() && tween->_owner; });
}

void Tweens::SetComponentFinder(ComponentFinder componentFinder) {
    // Passing null brings back the node's own search.
    finder = componentFinder;
}

}  // namespace Engine
