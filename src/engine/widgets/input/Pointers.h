#pragma once

#include <span>

#include "engine/widgets/input/PointerEvent.h"

namespace Platform {
struct InputEvent;
}

namespace Engine {

/// Turns the device's input into pointer events on widgets, each frame before the frame steps.
namespace Pointers {

struct Touch {
    Vec2 position;
    /// The movement in the event that is being handled.
    Vec2 delta;
};

/// The fingers that are down, in the order they landed.
std::span<const Touch> Touches();
int TouchCount();
/// The back key went down in this frame, and did not end the editing of a text field.
bool BackPressed();

/// How many pixels a pointer moves before a drag begins.
int DragThreshold();
void SetDragThreshold(int pixels);
/// The release of that pointer brings no `OnPointerUp` and no click.
void CancelPress(int pointer);

/// The topmost widget that a finger at `screenPoint` would land on; null for none.
Node* HitAt(Vec2 screenPoint);

/// Handles one event at once, as if the device had sent it.
void Handle(const Platform::InputEvent& event);
/// Handles this frame's events of the device. The world does so once it has a canvas.
void ReadDevice();

}  // namespace Pointers

}  // namespace Engine
