/*
 * Turns a pointer held on a track into a value, and a value into the anchors of a handle. A drag,
 * or a press beside the handle, becomes a fraction of the track, which the derived control's
 * `MoveTo` converts; that stores the value, places the parts through `Span` and raises `onChanged`
 * if the value changed. Direction is handled in the shared base, so derived controls reckon from 0
 * to 1 whichever way they run.
 */
#include "engine/widgets/controls/Slider.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(TrackControl, Control) {
    MEMBERS(_handle, _direction, onChanged);
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const auto onHandle = _handle ? event.LocalPointIn(_handle->GetNode()) : std::nullopt;
    if (onHandle && _handle->Area().Contains(*onHandle)) {
        // Taking hold off-centre must not make the handle jump, so later drags subtract this
        // offset. A press elsewhere brings the middle of the handle to the pointer.
        _grip = (*onHandle - _handle->Area().Center())[Axis()];
    } else {
        _grip = 0;
        OnDrag(event);
    }
}

void TrackControl::OnDrag(const PointerEvent& event) {
    const Rect& track = Track().Area();
    const auto point = event.LocalPointIn(Track().GetNode());
    if (!IsUsable() || !point || track.Size()[Axis()] <= 0) return;
    const float fraction = ((*point - track.Min())[Axis()] - _grip) / track.Size()[Axis()];
    MoveTo(IsReversed() ? 1 - fraction : fraction);
}

void TrackControl::ListHandlers(std::vector<std::string>& names) const {
    ListBindings(onChanged, names);
}

void TrackControl::Span(WidgetRect* part, float from, float to) const {
    if (!part) return;
    Vec2 min = part->AnchorMin(), max = part->AnchorMax();
    // Mirrored like the fraction in `OnDrag`: 0 to 0.3 becomes 0.7 to 1 on a reversed track.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part->SetAnchors(min, max);
}

int TrackControl::Axis() const {
    return _direction == SlideDirection::Up || _direction == SlideDirection::Down;
}

bool TrackControl::IsReversed() const {
    return _direction == SlideDirection::Left || _direction == SlideDirection::Down;
}

const WidgetRect& TrackControl::Track() const {
    const Node* parent = _handle ? _handle->GetNode().Parent() : nullptr;
    return parent && parent->GetRect() ? *parent->GetRect() : GetRect();
}

DESCRIBE(Slider, TrackControl) {
    MEMBERS(_value, _min, _max, _wholeNumbers, _fill, SetValue);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) onChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    if (std::isnan(value)) return;
    _value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));
    const float fraction = _max > _min ? (_value - _min) / (_max - _min) : 0;
    Span(_fill, 0, fraction);
    Span(_handle, fraction, fraction);
}

void Slider::OnCreated() {
    TrackControl::OnCreated();
    SetValueSilently(_value);
}

void Slider::MoveTo(float fraction) {
    SetValue(Lerp(_min, _max, fraction));
}

DESCRIBE(Scrollbar, TrackControl) {
    MEMBERS(_value, _share);
}

void Scrollbar::Show(float value, float share) {
    _value = Clamp01(value);
    _share = Clamp01(share);
    const float start = _value * (1 - _share);
    Span(_handle, start, start + _share);
}

void Scrollbar::OnCreated() {
    TrackControl::OnCreated();
    Show(_value, _share);
}

void Scrollbar::MoveTo(float fraction) {
    if (_share >= 1) return;
    const float before = _value;
    Show((fraction - _share / 2) / (1 - _share), _share);
    if (_value != before) onChanged.Raise(_value);
}

}  // namespace Engine
