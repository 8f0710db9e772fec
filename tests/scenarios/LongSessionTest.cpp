#include <vector>

#include "tests/scenarios/HubScenario.h"
#include "tests/scenarios/LongSession.h"

namespace Drive {
namespace {

class LongSessionScenario : public HubScenario {};

// The first round makes what the game keeps for the whole run; from the second on, a round leaves as much as it found.
TEST_F(LongSessionScenario, TenRoundsHoldWhatTheSecondHeld) {
    Enter();
    Driver& driver = Started();
    std::vector<LongSession::Census> rounds;
    for (int round = 1; round <= 10; ++round) {
        LongSession::PlayRound(driver);
        rounds.push_back(LongSession::Census::Now());
    }
    EXPECT_EQ(rounds[9], rounds[1]) << testing::PrintToString(rounds);
}

}  // namespace
}  // namespace Drive
