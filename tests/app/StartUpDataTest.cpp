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

    using Tables = CSVDataManager;
    const auto expectFilled = [](const auto& table, const char* name) {
        EXPECT_TRUE(table.BuiltIn() && !table.BuiltIn()->Empty()) << name;
        EXPECT_FALSE(table.Downloaded()) << name;
    };
    expectFilled(Tables::LANGUAGE, "Language");
    expectFilled(Tables::PARTSINFO, "Parts");
    expectFilled(Tables::DECORATIONITEMINFO, "DecorationItem");
    expectFilled(Tables::AVATAR_ANIMATION_INFO, "AvatarAnimation");
    expectFilled(Tables::PACKAGE_ITEM_INFO, "PackageItem");
    expectFilled(Tables::LOCAL_PUSH_REWARD_INFO, "LocalPush");
    expectFilled(Tables::SKINCOLOR, "skincolor");
    expectFilled(Tables::GRADE_INFO, "Grade");
    expectFilled(Tables::CONTENTS_INFO, "ContentsList");
    expectFilled(Tables::FAN_RANKINFO, "FanRank");
    expectFilled(Tables::NOTE, "NoteTable");
    expectFilled(Tables::APP_RECOMMEND_INFO, "AppRecommend");
    expectFilled(Tables::ADCOUNT_INFO, "ADCount");
    EXPECT_TRUE(CSVDataManager::Instance().DefaultLoadedDone());
    EXPECT_FALSE(CSVDataManager::BG_ITEMINFO.Present().Empty());
    EXPECT_EQ(OffLineDataManager::Instance().UserInfo().Introduce().find("MISSION_"), std::string::npos);
    EXPECT_EQ(TimeUtility::GetStartTime(), DateTime(2027, 3, 1, 10));
    EXPECT_EQ(TimeUtility::GetFirstLogin(), TimeUtility::GetStartTime());
    EXPECT_TRUE(std::filesystem::exists(game.device.dataFolder->Path() / "Data/UserInfo.data"));
}

}  // namespace
}  // namespace Lumo
