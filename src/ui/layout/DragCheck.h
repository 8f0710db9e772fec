#pragma once

#include "core/CommonBehaviour.h"
#include "engine/widgets/input/PointerEvent.h"

namespace Lumo {

/// Reports a drag along one axis, each time by what it moved since the last report.
class DragCheck : public CommonBehaviour, public DragHandler {
public:
    enum class DragEvent { Horizontal, Vertical };

    void CheckEvent(Vec3 checkPos);
    void OnBeginDrag(const PointerEvent& event) override { _beginPos = {event.position, 0}; }
    void OnDrag(const PointerEvent& event) override { CheckEvent({event.position, 0}); }
    void OnEndDrag(const PointerEvent& event) override;

    /// As a share of `_distance`, which grows with the screen's width.
    std::function<void(float)> RateCallback;
    /// In hundreds of pixels.
    std::function<void(float)> PosCallback;
    std::function<void()> DragdoneCallback;

protected:
    void OnCreated() override;

private:
    int Axis() const { return _checkEvent == DragEvent::Horizontal ? 0 : 1; }

    DragEvent _checkEvent = DragEvent::Horizontal;
    float _distance = 100;
    Vec2 _defaultResolution{1280, 720};
    float _canvasDistance = 100;
    Vec3 _beginPos;
    /// Where the last drag ended.
    Vec3 _endPos;

    REFLECTED(DragCheck)
};
DESCRIBE_ENUM(DragCheck::DragEvent, Horizontal, Vertical)

}  // namespace Lumo
