#pragma once

#include "engine/reflect/Value.h"
#include "tests/drive/Monkey.h"
#include "tests/drive/RunningGame.h"
#include "tests/drive/Words.h"

namespace Drive {

/// Plays the game by the lines of a script; docs/DRIVER.md lists the commands. One for each process, as the game's
/// singletons outlive it. No frame runs before the first command that needs one.
class Driver {
public:
    explicit Driver(const Options& options = {}) : _game(options), _hand(_game), _monkey(_game, options.game.seed) {}

    /// False for a blank line or a comment.
    static bool IsCommand(std::string_view line);
    /// The answer: a map with "ok", and with "error" when that is false.
    Engine::Value Run(std::string_view command);

    RunningGame& Game() { return _game; }

    /// Where a `shot` with a relative file writes it, whatever the working folder: "shots" in the build folder, so that
    /// no picture lands among the sources.
    static std::filesystem::path ShotsFolder();

private:
    void Dispatch(Words words, Engine::Value& answer);
    void Tap(Words& words);
    void Hold(Words& words);
    void Drag(Words& words);
    void Pinch(Words& words);
    void Type(Words& words);
    void Back(Words& words);
    void Wait(Words& words);
    void Until(Words& words);
    void Expect(Words& words);
    void Shot(Words& words);
    void Service(Words& words);
    void LetMonkeyPlay(Words& words);

    RunningGame _game;
    Hand _hand;
    Monkey _monkey;
};

}  // namespace Drive
