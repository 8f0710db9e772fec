#include "engine/widgets/controls/ScrollView.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/controls/Slider.h"

namespace Engine {
namespace {

/// In units, and units a second: less than this is no distance, and no motion.
constexpr float Nothing = 0.01f, Standstill = 4;

/// How far content follows a finger that has pulled it `pull` past its end.
float Stretched(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    return std::copysign(viewSize * (1 - 1 / (std::abs(pull) * 0.55f / viewSize + 1)), pull);
}

/// Steps a critically damped spring, and returns the new `offset`.
float Spring(float offset, float& velocity, float settleSeconds, float seconds) {
    const float omega = 2 / std::max(settleSeconds, 1e-3f);
    const float decay = std::exp(-omega * seconds);
    const float push = (velocity + omega * offset) * seconds;
    velocity = (velocity - omega * push) * decay;
    return (offset + push) * decay;
}

}  // namespace

DESCRIBE(ScrollView, Component) {
    MEMBERS(_content, _viewport, _horizontal, _vertical, _movement, _elasticity, _inertia, _glide, _horizontalBar,
            _verticalBar, onScrolled);
}

WidgetRect& ScrollView::Viewport() const {
    return _viewport ? *_viewport : GetRect();
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

Vec2 ScrollView::Position() const {
    const Rect bounds = ContentBounds();
    const Rect& view = Viewport().Area();
    Vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        // Content that fits still tells in which direction it is being pulled.
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        position[axis] =
            (view.Min() - bounds.Min())[axis] / (hidden > Nothing ? hidden : std::max(view.Size()[axis], 1.f));
    }
    return position;
}

void ScrollView::SetPosition(int axis, float position) {
    if (!std::isfinite(position)) return;
    const Rect bounds = ContentBounds();
    const Rect& view = Viewport().Area();
    Vec2 anchored = _content->AnchoredPosition();
    anchored[axis] += (view.Min() - position * (bounds.Size() - view.Size()) - bounds.Min())[axis];
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0;
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    Stop();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const auto point = event.LocalPointIn(Viewport().GetNode());
    if (!point || !_content || !IsRunning()) return;
    _drag = Drag{event.pointer, *point, _content->AnchoredPosition()};
    _lastPosition = _drag->contentStart;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto point = event.LocalPointIn(Viewport().GetNode());
    if (!point || !_drag || _drag->pointer != event.pointer) return;

    const Vec2 wanted = _drag->contentStart + *point - _drag->pointerStart;
    const Vec2 overshoot = Overshoot(wanted - _content->AnchoredPosition());
    Vec2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        position[axis] = wanted[axis] - overshoot[axis];
        if (_movement == ScrollMovement::Elastic) position[axis] += Stretched(overshoot[axis], Viewport().Size()[axis]);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_drag && _drag->pointer == event.pointer) _drag.reset();
}

void ScrollView::SetHorizontalBar(Scrollbar* bar) {
    if (_horizontalBar) _horizontalBar->onChanged.Remove(this);
    _horizontalBar = bar;
    if (bar) bar->onChanged.Add(this, [this](float value) { SetPosition(0, value); });
    _reportedView = {};
}

void ScrollView::OnCreated() {
    SetHorizontalBar(_horizontalBar);
    if (_verticalBar) _verticalBar->onChanged.Add(this, [this](float value) { SetPosition(1, value); });
}

void ScrollView::OnLateFrame() {
    if (!_content) return;
    const float seconds = Time::RealDelta();
    if (!_drag) {
        Coast(seconds);
    } else if (_inertia && seconds > 0) {
        _velocity = Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, seconds * 15);
    }
    _lastPosition = _content->AnchoredPosition();
    Report();
}

void ScrollView::OnDisabled() {
    _drag.reset();
    Stop();
}

/// In the viewport's space. Content smaller than the viewport counts as filling it, grown away from its pivot.
Rect ScrollView::ContentBounds() const {
    // Local transforms, so that the bounds hold while a pop-up above is scaled to nothing.
    Vec2 min = _content->Area().Min(), max = _content->Area().Max();
    for (const Node* node = &_content->GetNode(); node && node != &Viewport().GetNode(); node = node->Parent()) {
        min = min * Vec2(node->LocalScale()) + Vec2(node->LocalPosition());
        max = max * Vec2(node->LocalScale()) + Vec2(node->LocalPosition());
    }
    const Vec2 lacking = glm::max(Viewport().Size() - (max - min), Vec2(0));
    const Vec2 size = max - min + lacking;
    min -= lacking * _content->Pivot();
    return {min.x, min.y, size.x, size.y};
}

/// How far the content, moved by `shift`, is past its ends.
Vec2 ScrollView::Overshoot(Vec2 shift) const {
    if (_movement == ScrollMovement::Unrestricted) return {};
    const Rect bounds = ContentBounds();
    const Rect& view = Viewport().Area();
    return glm::max(bounds.Min() + shift - view.Min(), Vec2(0)) + glm::min(bounds.Max() + shift - view.Max(), Vec2(0));
}

void ScrollView::Coast(float seconds) {
    const Vec2 overshoot = Overshoot();
    Vec2 step;
    for (int axis = 0; axis < 2; ++axis) {
        float& velocity = _velocity[axis];
        if (!Scrolls(axis)) continue;
        if (_movement == ScrollMovement::Elastic && std::abs(overshoot[axis]) > Nothing) {
            step[axis] = Spring(overshoot[axis], velocity, _elasticity, seconds) - overshoot[axis];
        } else {
            velocity = _inertia && std::abs(velocity) > Standstill ? velocity * std::pow(_glide, seconds) : 0;
            step[axis] = velocity * seconds;
        }
        const float excess = _movement == ScrollMovement::Clamped ? Overshoot(step)[axis] : 0;
        if (std::abs(excess) > Nothing) {
            step[axis] -= excess;
            velocity = 0;
        }
    }
    if (step != Vec2(0)) _content->SetAnchoredPosition(_content->AnchoredPosition() + step);
}

void ScrollView::Report() {
    const Rect bounds = ContentBounds();
    if (bounds == _reportedContent && Viewport().Area() == _reportedView) return;
    _reportedContent = bounds;
    _reportedView = Viewport().Area();

    const Vec2 position = Position();
    const Vec2 share = _reportedView.Size() / glm::max(bounds.Size(), Vec2(Nothing));
    if (_horizontalBar) _horizontalBar->Show(position.x, share.x);
    if (_verticalBar) _verticalBar->Show(position.y, share.y);
    onScrolled.Raise(position);
}

}  // namespace Engine
