#pragma once

#include "engine/widgets/controls/Control.h"

namespace Engine {

/// Raises `onClick` when it is tapped.
class Button : public Control {
public:
    void OnPointerClick(const PointerEvent& event) override;
    void ListHandlers(std::vector<std::string>& names) const override;

    Event<> onClick;

    REFLECTED(Button)
};

}  // namespace Engine
