/*
 * Registers the baseline for starting a program: the median time from launching a bare window to
 * its successful exit.
 */
#include <stdexcept>

#include "platform/Files.h"
#include "tests/bench/Bench.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace Bench {
namespace {

double MeasureStart() {
    const Testing::TemporaryFolder scratch;
    return MedianMilliseconds(5, [&] {
        // Made anew for each start, so that on an empty shader cache every start gets its own
        // folder.
        const Testing::ChildOptions options{.environment = StartEnvironment(scratch.Path())};
        if (Testing::ChildProcess({Platform::Files::ProgramFolder() / "corvane-bare-window"}, options).Wait() != 0)
            throw std::runtime_error("the bare window did not open");
    });
}

const bool added = AddInEachCondition({BareWindowStart, MeasureStart});

}  // namespace
}  // namespace Bench
