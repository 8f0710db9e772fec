/*
 * Gathers posted events in one list and swaps them into the frame's list at BeginFrame, so the
 * events stay fixed while a frame is handled.
 */
#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace Platform {

bool Input::BackPressed() const {
    return std::any_of(_frame.begin(), _frame.end(),
                       [](const InputEvent& event) { return event.type == InputEvent::Type::Back; });
}

void Input::Post(InputEvent event) {
    _queued.push_back(std::move(event));
}

void Input::BeginFrame() {
    // Leaves the queue empty; a span taken from Events before this call must not be used after it.
    _frame = std::exchange(_queued, {});
}

}  // namespace Platform
