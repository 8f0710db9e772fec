#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Game.h"
#include "engine/Console.h"
#include "tests/support/TestDevice.h"

namespace Drive {

/// Why a command could not be carried out.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    Testing::TestDeviceOptions device;
    Lumo::GameOptions game;
};

/// The real game on a test device, moved on frame by frame without drawing.
class RunningGame {
public:
    static constexpr int FramesPerSecond = 60;
    /// How long a command waits for its target or condition, in seconds of the game.
    static constexpr int Patience = 60;

    explicit RunningGame(const Options& options);
    ~RunningGame();

    Testing::TestDevice& Device() { return _device; }

    /// One frame, unless the game has quit. Throws `Failure` for an error that the frame loop caught.
    void Step();
    void Wait(double seconds);
    /// Steps until `holds`, or throws `Failure` saying that `what` did not come.
    void WaitUntil(const std::string& what, const std::function<bool()>& holds);
    void SaveScreenshot(const std::filesystem::path& file);

private:
    void ThrowCaughtError();

    Testing::TestDevice _device;
    Engine::Console::Listener _formerListener;
    std::string _caughtError;
    std::unique_ptr<Lumo::Game> _game;
};

}  // namespace Drive
