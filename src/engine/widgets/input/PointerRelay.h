#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/widgets/input/PointerEvent.h"

namespace Engine {

/// Lets scene data bind handlers to the press, release and click of its node.
class PointerRelay : public Component, public PressHandler, public HandlerSource {
public:
    void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
    void ListHandlers(std::vector<std::string>& names) const override;

    Event<> onDown, onUp, onClick;

    REFLECTED(PointerRelay)
};

}  // namespace Engine
