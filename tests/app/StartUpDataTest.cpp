/*
 * Starts the game on an empty data folder's first run with a fixed clock, and checks what start-up
 * leaves behind: filled tables, the noted times and a saved user file. Creating the game manager
 * is the one step that sets all of this off.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "tests/support/TestGame.h"

namespace Lumo {
namespace {

TEST(StartUp, LoadsTheBakedTablesAndNotesTheFirstRun) {
    Testing::TestGame game({.graphics = false, .now = "2027-03-01 10:00:00"}, {.firstScene = ""});
    GameManager::Instance();

    // Each of the thirteen tables is there, built in and filled, and none was downloaded.
    using T = CSVDataManager;
    // Takes tables of different types, which no plain array could hold, and checks them one by one
    // from left to right. The place counts from 1, so a failure at table 5 means PACKAGE_ITEM_INFO
    // in the call below.
    const auto expectFilled = [](const auto&... tables) {
        const auto one = [](const auto& table, int place) {
            EXPECT_TRUE(table.BuiltIn() && !table.BuiltIn()->Empty()) << "table " << place;
            EXPECT_FALSE(table.Downloaded()) << "table " << place;
        };
        int place = 0;
        (one(tables, ++place), ...);
    };
    expectFilled(T::LANGUAGE, T::PARTSINFO, T::DECORATIONITEMINFO, T::AVATAR_ANIMATION_INFO, T::PACKAGE_ITEM_INFO,
                 T::LOCAL_PUSH_REWARD_INFO, T::SKINCOLOR, T::GRADE_INFO, T::CONTENTS_INFO, T::FAN_RANKINFO, T::NOTE,
                 T::APP_RECOMMEND_INFO, T::ADCOUNT_INFO);
    EXPECT_TRUE(CSVDataManager::Instance().DefaultLoadedDone());
    EXPECT_FALSE(CSVDataManager::BG_ITEMINFO.Present().Empty());
    // Fails if the introduction still holds a text key with this prefix.
    EXPECT_EQ(OffLineDataManager::Instance().UserInfo().Introduce().find("MISSION_"), std::string::npos);
    EXPECT_EQ(TimeUtility::GetStartTime(), DateTime(2027, 3, 1, 10));
    // On a first run the first login and the start are the same moment.
    EXPECT_EQ(TimeUtility::GetFirstLogin(), TimeUtility::GetStartTime());
    EXPECT_TRUE(std::filesystem::exists(game.device.dataFolder->Path() / "Data/UserInfo.data"));
}

}  // namespace
}  // namespace Lumo
