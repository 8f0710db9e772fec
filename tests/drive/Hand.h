#pragma once

#include <string>

#include "engine/Math.h"
#include "platform/Input.h"

namespace Drive {

class RunningGame;
class Target;

/// The player's gestures, posted as the device's own input while the game runs on. Points are from the bottom left.
class Hand {
public:
    explicit Hand(RunningGame& game) : _game(game) {}

    /// Waits until the target can be touched, and a moment longer while it is still sliding into place.
    Engine::Vec2 Reach(const Target& target);

    void Tap(Engine::Vec2 point) { Hold(point, 0); }
    void Hold(Engine::Vec2 point, double seconds);
    /// At an even speed, letting go on arrival.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);
    /// Two fingers beside `center`, whose distance grows by `factor`.
    void Pinch(Engine::Vec2 center, float factor);
    void Type(const std::string& text);
    void PressBack();

private:
    struct Stroke {
        Engine::Vec2 from, to;
    };

    void Perform(const std::vector<Stroke>& fingers, double seconds);
    void Post(const std::vector<Stroke>& fingers, Platform::InputEvent::Type type, float progress);

    RunningGame& _game;
};

}  // namespace Drive
