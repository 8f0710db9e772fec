#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Console.h"

namespace Testing {

/// Gathers the console's errors and exceptions. Any that the test has not taken by the end fail it.
class ConsoleLog {
public:
    ConsoleLog()
        : _previous(Engine::Console::SetListener([this](Engine::Console::Level level, std::string_view text) {
              if (level >= Engine::Console::Level::Error) _errors.emplace_back(text);
          })) {}
    ~ConsoleLog() {
        Engine::Console::SetListener(_previous);
        for (const std::string& error : _errors) ADD_FAILURE() << error;
    }

    std::vector<std::string> Take() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
    Engine::Console::Listener _previous;
};

}  // namespace Testing
