/*
 * Turns input events into calls on the handlers of widgets. Each pointer that is down has a
 * gesture, which remembers the nodes it pressed, drags and hovers, and the system keeps these
 * gestures in landing order beside a matching list of touches. Handlers may destroy nodes or
 * components, so both are held through `Ref` and checked again before each call. Keys and text go
 * to the focused text field instead.
 */
#include "engine/widgets/input/Pointers.h"

#include <algorithm>
#include <vector>

#include "engine/Console.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/input/HitTest.h"
#include "platform/Device.h"

namespace Engine::Pointers {
namespace {

using Platform::InputEvent;

/// In pixels: how far apart the wheel's two fingers stand, and how much farther one notch spreads them.
constexpr float WheelSpan = 400, WheelStep = 12;

/// Calls every running handler of `node`. Each may change or destroy the node.
template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    // The list is copied because a handler may add or remove components while it is being walked.
    const std::vector<Ref<Component>> components(node->Components().begin(), node->Components().end());
    for (const Ref<Component>& component : components) {
        auto* handler = component && component->IsRunning() ? dynamic_cast<Handler*>(component.Get()) : nullptr;
        if (handler) Console::Guard([&] { (handler->*call)(event); });
    }
}

// One running handler that declines decides for the whole node; a node without drag handlers
// agrees.
bool AllDragHandlers(const Node& node, bool (DragHandler::*agree)() const) {
    return std::all_of(node.Components().begin(), node.Components().end(), [&](Component* component) {
        const auto* handler = dynamic_cast<const DragHandler*>(component);
        return !handler || !component->IsRunning() || (handler->*agree)();
    });
}

/// One pointer, from its press to its release.
class Gesture {
public:
    explicit Gesture(const InputEvent& down) : _event{down.pointer, down.position, {}, down.position} {}

    int Pointer() const { return _event.pointer; }
    Vec2 Position() const { return _event.position; }
    void CancelPress() { _pressed = nullptr; }

    // The pressed and the dragged node may differ, as with a button inside a scrolling list. The
    // camera is stored first, since handlers need it to find their local point.
    void Press() {
        const Hit hit = HitTest(_event.position);
        _event.camera = hit.camera;
        _pressed = NearestWith<PressHandler>(hit.node);
        _dragged = NearestWith<DragHandler>(hit.node);
        // Held as a `Ref`, since losing the focus below may run code that destroys the node.
        const Ref<Node> hitNode = hit.node;

        TextField* field = TextField::Focused();
        // A press on the focused field itself keeps it focused.
        if (field && &field->GetNode() != _pressed.Get()) field->Unfocus();
        Hover(hitNode);
        Send(_pressed, &PressHandler::OnPointerDown, _event);
        Send(_dragged, &DragHandler::OnPotentialDrag, _event);
    }

    void Move(Vec2 position, float dragThreshold) {
        _event.delta = position - _event.position;
        _event.position = position;
        Hover(HitTest(position).node);
        if (!_dragged) return;
        if (!_isDragging) {
            const bool waits = AllDragHandlers(*_dragged, &DragHandler::WaitsForDragThreshold);
            // With a threshold of 10, a press at (100, 100) and a move to (106, 108) is just far
            // enough. The drag then begins with the delta (6, 8), and `OnDrag` follows with the
            // movement of this event alone.
            if (waits && glm::distance(position, _event.pressPosition) < dragThreshold) return;
            BeginDrag();
        }
        Send(_dragged, &DragHandler::OnDrag, _event);
    }

    void Release(bool mayClick) {
        _event.delta = {};
        Send(_pressed, &PressHandler::OnPointerUp, _event);
        // Looks again at what lies under the pointer, as the up handlers may have changed it.
        // Comparing the nearest press handlers lets a release over a child of the pressed node
        // still click.
        if (mayClick && _pressed && NearestWith<PressHandler>(HitTest(_event.position).node) == _pressed.Get()) {
            Send(_pressed, &PressHandler::OnPointerClick, _event);
        }
        if (_isDragging) Send(_dragged, &DragHandler::OnEndDrag, _event);
        Hover(nullptr);
    }

private:
    void BeginDrag() {
        _isDragging = true;
        PointerEvent sincePress = _event;
        sincePress.delta = _event.position - _event.pressPosition;
        Send(_dragged, &DragHandler::OnBeginDrag, sincePress);
        // When another node takes the drag, the pressed one gets its release now. Clearing
        // `_pressed` before the call keeps `Release` from sending a second one or a click.
        if (_pressed.Get() != _dragged.Get())
            Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
    }

    // Compares the old and new chains from the hit node to the root. Moving between two siblings
    // exits one and enters the other, while their shared parents hear nothing. Null exits them
    // all.
    void Hover(Node* hit) {
        std::vector<Ref<Node>> now;
        for (Node* node = hit; node; node = node->Parent()) now.emplace_back(node);
        const std::vector<Ref<Node>> before = std::exchange(_hovered, now);
        SendToOthers(before, now, &HoverHandler::OnPointerExit);
        SendToOthers(now, before, &HoverHandler::OnPointerEnter);
    }

    void SendToOthers(const std::vector<Ref<Node>>& nodes, const std::vector<Ref<Node>>& except,
                      void (HoverHandler::*call)(const PointerEvent&)) const {
        for (const Ref<Node>& node : nodes) {
            const auto isSame = [&](const Ref<Node>& other) { return other.Get() == node.Get(); };
            if (std::none_of(except.begin(), except.end(), isSame)) Send(node, call, _event);
        }
    }

    PointerEvent _event;
    Ref<Node> _pressed, _dragged;
    std::vector<Ref<Node>> _hovered;
    bool _isDragging = false;
};

class PointerSystem : public System {
public:
    void Down(const InputEvent& event) {
        // A pointer that comes down again without having been lifted ends its old gesture first,
        // without a click.
        Lift(event.pointer, false);
        gestures.emplace_back(event);
        ListTouches();
        gestures.back().Press();
    }

    void Move(const InputEvent& event) {
        const auto gesture = Find(event.pointer);
        if (gesture == gestures.end() || gesture->Position() == event.position) return;
        // Rebuilding the list clears the deltas left by earlier events. The new delta has to be
        // taken before the gesture moves on to the new position.
        ListTouches();
        touches[gesture - gestures.begin()] = {event.position, event.position - gesture->Position()};
        gesture->Move(event.position, float(dragThreshold));
    }

    void Lift(int pointer, bool mayClick) {
        if (Find(pointer) == gestures.end()) return;
        // The touch stays in the list while the release handlers run and leaves it afterwards.
        Find(pointer)->Release(mayClick);
        gestures.erase(Find(pointer));
        ListTouches();
    }

    // Acts only while no pointer is down, because it borrows the touch list for two imagined
    // fingers.
    void Pinch(const InputEvent& event) {
        const Hit hit = HitTest(event.position);
        Node* target = NearestWith<DragHandler>(hit.node);
        if (!gestures.empty() || !target || !AllDragHandlers(*target, &DragHandler::AcceptsWheelPinch)) return;

        // A wheel value of 2 spreads the fingers by 24, 12 each, from 376 to 400 pixels apart. The
        // cap keeps the earlier distance from falling below zero.
        const Vec2 half(WheelSpan / 2, 0), spread(std::min(event.wheel * WheelStep, WheelSpan) / 2, 0);
        touches = {{event.position - half, -spread}, {event.position + half, spread}};
        Send(target, &DragHandler::OnDrag, {0, event.position, {}, event.position, hit.camera});
        // With no gestures this empties the list again, so the imagined fingers last for one call.
        ListTouches();
    }

    void Back() {
        // Ending an edit uses up the key, so `BackPressed` stays false for it.
        if (TextField* field = TextField::Focused()) return field->Unfocus();
        backFrame = Time::Frame();
    }

    std::vector<Gesture>::iterator Find(int pointer) {
        return std::find_if(gestures.begin(), gestures.end(), [&](auto& one) { return one.Pointer() == pointer; });
    }

    std::vector<Gesture> gestures;
    // Follows the order of `gestures`, so one index serves both; only `Pinch` departs from this
    // for a moment.
    std::vector<Touch> touches;
    int dragThreshold = 10;
    int64_t backFrame = -1;

private:
    void ListTouches() {
        touches.clear();
        for (const Gesture& gesture : gestures) touches.push_back({gesture.Position()});
    }
};

PointerSystem& State() {
    return World::Use<PointerSystem>();
}

}  // namespace

// A view of the live list, which the next pointer event rewrites; copy what must last longer.
std::span<const Touch> Touches() {
    return State().touches;
}

int TouchCount() {
    return int(State().touches.size());
}

bool BackPressed() {
    // Comparing frame numbers lets the key expire by itself when the next frame comes.
    return State().backFrame == Time::Frame();
}

int DragThreshold() {
    return State().dragThreshold;
}

// Also applies to pointers that are down but not yet dragging, from their next movement.
void SetDragThreshold(int pixels) {
    State().dragThreshold = pixels;
}

void CancelPress(int pointer) {
    // Only the press is forgotten; a drag by the same pointer goes on.
    if (const auto gesture = State().Find(pointer); gesture != State().gestures.end()) gesture->CancelPress();
}

Node* HitAt(Vec2 screenPoint) {
    return HitTest(screenPoint).node;
}

void Handle(const InputEvent& event) {
    PointerSystem& state = State();
    switch (event.type) {
        case InputEvent::Type::PointerDown: return state.Down(event);
        case InputEvent::Type::PointerMove: return state.Move(event);
        // The move comes first, so that hover and drag reach the final position before the
        // release.
        case InputEvent::Type::PointerUp: state.Move(event); return state.Lift(event.pointer, true);
        case InputEvent::Type::Wheel: return state.Pinch(event);
        case InputEvent::Type::Back: return state.Back();
        case InputEvent::Type::Text:
        case InputEvent::Type::Composition:
        case InputEvent::Type::Key:
            if (TextField* field = TextField::Focused()) field->Edit(event);
            return;
        // Handlers still get their release and the end of a drag, but no click.
        case InputEvent::Type::Paused:
            while (!state.gestures.empty()) state.Lift(state.gestures.back().Pointer(), false);
            return;
        case InputEvent::Type::Resumed: return;
    }
}

void ReadDevice() {
    if (!Platform::Device::Exists()) return;
    for (const InputEvent& event : Platform::Device::Current().input.Events()) Handle(event);
}

}  // namespace Engine::Pointers
