#pragma once

#include "app/Game.h"
#include "tests/support/TestDevice.h"

namespace Testing {

/// The real game on the test device, stepped at 60 frames a second without drawing. For programs that link `app`.
struct TestGame {
    explicit TestGame(const TestDeviceOptions& deviceOptions = {}, const Lumo::GameOptions& gameOptions = {})
        : device(deviceOptions), game(device, gameOptions) {}

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            device.Tick();
            game.Frame(Lumo::Game::Drawing::Off);
        }
    }

    void Wait(double seconds) { Step(static_cast<int>(std::ceil(seconds * 60))); }

    /// Steps until `holds`; false when that takes longer than `seconds` of game time.
    template <class Condition>
    [[nodiscard]] bool Until(Condition holds, double seconds = 60) {
        const double deadline = device.clock->Seconds() + seconds;
        while (!holds()) {
            if (device.clock->Seconds() > deadline) return false;
            Step();
        }
        return true;
    }

    TestDevice device;
    Lumo::Game game;
};

}  // namespace Testing
