#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

namespace Platform {

/// The keys that edit a text field.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// One thing the player did.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,  ///< Only while that pointer is down.
        PointerUp,
        Wheel,  ///< Stands in for a pinch around `position`.
        Back,
        Text,         ///< Committed text, also pasted text.
        Composition,  ///< The input method's unfinished text, replacing the one before; empty when it ends.
        Key,
        Paused,  ///< The game went into the background.
        Resumed,
    };

    Type type = Type::PointerMove;
    int pointer = 0;     ///< The mouse and the first finger are 0, further fingers 1, 2, ...
    glm::vec2 position;  ///< Pixels from the bottom left of the screen.
    float wheel = 0;     ///< Notches; positive spreads the fingers.
    std::string text;    ///< UTF-8.
    EditKey key = EditKey::Enter;
};

/// The player's input, cut into frames. Any number of readers may look at a frame's events.
class Input {
public:
    /// This frame's events, in order.
    std::span<const InputEvent> Events() const { return _frame; }
    bool BackPressed() const;

    /// Queues an event for the next frame.
    void Post(InputEvent event);
    void BeginFrame();

private:
    std::vector<InputEvent> _frame;
    std::vector<InputEvent> _queued;
};

}  // namespace Platform
