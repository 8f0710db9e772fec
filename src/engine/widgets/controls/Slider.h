#pragma once

#include "engine/reflect/Enum.h"
#include "engine/widgets/controls/Control.h"

namespace Engine {

/// The way in which a slider's or scrollbar's value grows.
enum class SlideDirection { Right, Left, Up, Down };
DESCRIBE_ENUM(SlideDirection, Right, Left, Up, Down)

/// A control whose `handle` is dragged along the handle's parent.
class TrackControl : public Control, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool WaitsForDragThreshold() const override { return false; }
    bool AcceptsWheelPinch() const override { return false; }
    void ListHandlers(std::vector<std::string>& names) const override;

    Event<float> onChanged;

protected:
    /// The pointer holds the middle of the handle at `fraction` of the track.
    virtual void MoveTo(float fraction) = 0;
    /// Anchors `part` between two fractions of its parent.
    void Span(WidgetRect* part, float from, float to) const;

    Ref<WidgetRect> _handle;

private:
    int Axis() const;
    bool IsReversed() const;
    const WidgetRect& Track() const;

    SlideDirection _direction = SlideDirection::Right;
    /// From the middle of the handle to where it was taken hold of.
    float _grip = 0;

    REFLECTED(TrackControl)
};

/// Picks a value between `min` and `max`. It sets the anchors of `handle` and `fill` along its axis.
class Slider : public TrackControl {
public:
    float GetValue() const { return _value; }
    /// Holds the value within the range, and raises `onChanged` when that changes it.
    void SetValue(float value);
    void SetValueSilently(float value);

protected:
    void OnCreated() override;

private:
    void MoveTo(float fraction) override;

    float _value = 0;
    float _min = 0, _max = 1;
    bool _wholeNumbers = false;
    Ref<WidgetRect> _fill;

    REFLECTED(Slider)
};

/// Shows and moves the position of a scroll view: from 0 at the left or bottom to 1 at the right or top.
class Scrollbar : public TrackControl {
public:
    float GetValue() const { return _value; }
    /// `share` is the part of the track that the handle covers. Raises nothing.
    void Show(float value, float share);

protected:
    void OnCreated() override;

private:
    void MoveTo(float fraction) override;

    float _value = 0;
    float _share = 0.2f;

    REFLECTED(Scrollbar)
};

}  // namespace Engine
