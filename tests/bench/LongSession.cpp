// The memory that a long session holds, against what it held after its first round.

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/bench/Bench.h"
#include "tests/drive/Driver.h"
#include "tests/scenarios/FirstStart.h"
#include "tests/scenarios/LongSession.h"

namespace Bench {
namespace {

constexpr const char* FirstRoundRow = "memory after the first round of a long session";

/// What the process holds now, in megabytes.
double Resident() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    throw std::runtime_error("no resident size in /proc/self/status");
}

/// After a first start with the download, `rounds` rounds: each with a studio visit and its picture, a show, two
/// looks saved and one worn, the language changed and every page opened twice.
double AfterRounds(int rounds) {
    Drive::Driver driver;
    std::istringstream start(Drive::FirstStart::ToHub);
    for (std::string line; std::getline(start, line);)
        if (Drive::Driver::IsCommand(line) && !driver.Run(line)["ok"].AsBool())
            throw std::runtime_error("could not " + line);
    for (int round = 0; round < rounds; ++round) Drive::LongSession::PlayRound(driver);
    return Resident();
}

const bool added = Add({.name = FirstRoundRow, .measure = [] { return AfterRounds(1); }, .unit = "MB"}) &&
                   Add({.name = "memory after twenty rounds of a long session",
                        .measure = [] { return AfterRounds(20); },
                        .times = 1.1,
                        .baseline = FirstRoundRow,
                        .unit = "MB"});

}  // namespace
}  // namespace Bench
