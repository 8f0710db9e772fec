#pragma once

#include "engine/reflect/Value.h"
#include "tests/drive/Words.h"

namespace Testing {
struct Recording;
}

namespace Drive {

/// A statement about the game, such as "not popup AgePop", that can be tested again and again.
class Condition {
public:
    Condition(Words words, const Testing::Recording& recording);

    bool Holds() const { return _test() != _negated; }

private:
    bool _negated;
    std::function<bool()> _test;
};

/// Adds what `dump` tells to the map `answer`.
void DumpState(Engine::Value& answer, const Testing::Recording& recording);

}  // namespace Drive
