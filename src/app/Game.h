#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/World.h"

namespace Platform {
class Device;
}

namespace Lumo {

struct GameOptions {
    uint64_t seed = 1;
    /// Empty: none, so that a test or a benchmark can build its own.
    std::string firstScene = "Logo";
};

/// The whole game on a device. Whoever owns it decides when a frame runs, and on which clock.
class Game {
public:
    enum class Drawing { On, Off };

    /// The device must outlive the game. Throws `Platform::DeviceError` when the baked resources are missing.
    explicit Game(Platform::Device& device, const GameOptions& options = {});
    ~Game();

    /// One frame, as long as the device's clock has moved since the last.
    void Frame(Drawing drawing = Drawing::On);
    /// Frames in real time, at the device's frame rate, until the game quits.
    void Run();

    Engine::World& GetWorld() { return _world; }

private:
    void MeasureScreen() const;

    Platform::Device& _device;
    Engine::World _world;
    double _lastFrameTime;
    /// The preparing starts behind the second frame, so that the first is not kept waiting for its contexts.
    int _framesBeforePreparing = 1;
};

}  // namespace Lumo
