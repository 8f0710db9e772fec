#pragma once

#include <optional>

#include "engine/reflect/Enum.h"
#include "engine/scene/Event.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/input/PointerEvent.h"

namespace Engine {

class Scrollbar;

/// What scrolled content does at its ends.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
DESCRIBE_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped)

/// Moves its `content` behind its viewport under a drag. It does not clip: a `RectClip` on the viewport does.
class ScrollView : public Component, public DragHandler {
public:
    WidgetRect& Content() const { return *_content; }
    /// Its own rectangle, unless scene data names another.
    WidgetRect& Viewport() const;
    bool ScrollsHorizontally() const { return _horizontal; }
    bool ScrollsVertically() const { return _vertical; }
    void SetAxes(bool horizontal, bool vertical);
    ScrollMovement Movement() const { return _movement; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }

    /// The bar follows the view and moves it; null for none.
    void SetHorizontalBar(Scrollbar* bar);

    /// x from 0 at the left end to 1 at the right, y from 0 at the bottom to 1 at the top; beyond when overscrolled.
    Vec2 Position() const;
    /// Not clamped. They stop the motion along their axis.
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    /// In units a second.
    Vec2 Velocity() const { return _velocity; }
    void Stop() { _velocity = {}; }
    bool IsDragging() const { return _drag.has_value(); }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool AcceptsWheelPinch() const override { return false; }

    /// Raised with `Position()` in the late step of a frame in which the content or the viewport moved or changed size.
    Event<Vec2> onScrolled;

protected:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    struct Drag {
        int pointer = 0;
        Vec2 pointerStart, contentStart;
    };

    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    Rect ContentBounds() const;
    Vec2 Overshoot(Vec2 shift = {}) const;
    void SetPosition(int axis, float position);
    void Coast(float seconds);
    void Report();

    Ref<WidgetRect> _content, _viewport;
    bool _horizontal = false, _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;
    /// Roughly the seconds that overscrolled content takes to spring back.
    float _elasticity = 0.1f;
    bool _inertia = true;
    /// The share of its speed that coasting content keeps after a second.
    float _glide = 0.135f;
    Ref<Scrollbar> _horizontalBar, _verticalBar;

    std::optional<Drag> _drag;
    Vec2 _velocity, _lastPosition;
    Rect _reportedContent, _reportedView;

    REFLECTED(ScrollView)
};

}  // namespace Engine
