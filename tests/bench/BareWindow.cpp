#include <stdexcept>

#include "platform/Files.h"
#include "tests/bench/Bench.h"
#include "tests/support/ChildProcess.h"

namespace Bench {
namespace {

double MeasureStart() {
    return MedianMilliseconds(5, [] {
        if (Testing::ChildProcess({Platform::Files::ProgramFolder() / "corvane-bare-window"}).Wait() != 0)
            throw std::runtime_error("the bare window did not open");
    });
}

const bool added = Add({BareWindowStart, MeasureStart});

}  // namespace
}  // namespace Bench
