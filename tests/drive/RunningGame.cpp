/*
 * Moves the game on at a fixed 60 frames for each second of game time, independent of the real
 * clock. Waiting is repeated stepping, so an error during a wait surfaces at the frame that logged
 * it. The console listener stores such an error, and Step or SaveScreenshot throws it as a
 * Failure.
 */
#include "tests/drive/RunningGame.h"

#include <fmt/format.h>

#include <cmath>

#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/graphics/Image.h"

namespace Drive {

using namespace Engine;

RunningGame::RunningGame(const Options& options) : _device(options.device) {
    _game = std::make_unique<Lumo::Game>(_device, options.game);
    // A start behind the title skips the login sequence, which switches the events on.
    if (options.game.firstScene == "Main" || options.game.firstScene == "Contents")
        Lumo::AnalyticsEventLog::IsAnalyticsUsable = true;
    // The listener is set once the game exists, so what its constructor logs still goes to the
    // former listener.
    _formerListener = Console::SetListener([this](Console::Level level, std::string_view text) {
        fmt::print(stderr, "{}\n", text);
        // Keeps the first exception until it is thrown; later ones are printed but do not replace
        // it.
        if (level == Console::Level::Exception && _caughtError.empty())
            _caughtError = fmt::format("the game threw: {}", text);
    });
}

RunningGame::~RunningGame() {
    // The game goes first, while the listener can still print its last messages. The listener
    // holds `this`, so it must be replaced before the members are gone.
    _game.reset();
    Console::SetListener(std::move(_formerListener));
}

void RunningGame::Step() {
    if (!_device.IsQuitting()) {
        _device.Tick(1.0 / FramesPerSecond);
        _game->Frame(Lumo::Game::Drawing::Off);
    }
    // Stands outside the test above, so that an error from the frame in which the game quit is not
    // lost.
    ThrowCaughtError();
}

void RunningGame::Wait(double seconds) {
    // Rounds to whole frames: 0.05 s gives 3, and 0.008 s gives none.
    for (long frames = std::lround(seconds * FramesPerSecond); frames > 0; frames--) Step();
}

void RunningGame::WaitUntil(const std::string& what, const std::function<bool()>& holds) {
    // Tests before the first step, so what already holds costs no frame. The limit is 60 times 60,
    // or 3600 steps.
    for (int frame = 0; !holds(); frame++) {
        if (_device.IsQuitting()) throw Failure("the game has quit while waiting for " + what);
        if (frame == Patience * FramesPerSecond) throw Failure(fmt::format("waited {} s for {}", Patience, what));
        Step();
    }
}

void RunningGame::SaveScreenshot(const std::filesystem::path& file) {
    // What has been given a picture shows it, however briefly the game has run in real time.
    const Engine::Image::WaitingPause complete;
    Testing::WriteFile(std::filesystem::absolute(file), Renderer::Capture().EncodePng());
    // Comes after the writing, so a pending error does not cost the picture.
    ThrowCaughtError();
}

void RunningGame::ThrowCaughtError() {
    // Empties the stored error, so it is reported once and later commands can go on.
    if (!_caughtError.empty()) throw Failure(std::exchange(_caughtError, {}));
}

}  // namespace Drive
