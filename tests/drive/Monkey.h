#pragma once

#include <random>

#include "tests/drive/Hand.h"
#include "tests/support/WidgetProbe.h"

namespace Drive {

/// A player without a plan: random taps, drags, texts and back presses, mostly on what can be touched.
class Monkey {
public:
    Monkey(RunningGame& game, uint64_t seed) : _game(game), _hand(game), _random(seed) {}

    /// One action and a short pause. Throws `Failure` when nothing can be touched for a minute.
    void Act();

private:
    std::optional<Engine::WidgetProbe::Target> AnyTarget();
    void Gesture(Engine::Vec2 target);
    size_t Below(size_t count) { return _random() % count; }
    Engine::Vec2 Anywhere();

    RunningGame& _game;
    Hand _hand;
    std::mt19937_64 _random;
};

}  // namespace Drive
