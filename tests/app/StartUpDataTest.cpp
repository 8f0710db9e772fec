#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "data/TimeUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "data/tables/CSVDataManager.h"
#include "engine/assets/AssetSource.h"
#include "tests/support/TestGame.h"

namespace Lumo {
namespace {

TEST(StartUp, LoadsTheBakedTablesAndNotesTheFirstRun) {
    Testing::TestGame game({.graphics = false, .now = "2027-03-01 10:00:00"}, {.firstScene = ""});
    GameManager::Instance();

    for (const std::string name :
         {"Language", "Parts", "DecorationItem", "AvatarAnimation", "PackageItem", "LocalPush", "skincolor", "Grade",
          "ContentsList", "FanRank", "NoteTable", "AppRecommend", "ADCount"}) {
        EXPECT_TRUE(Resources().Has("CSVData/" + name + ".csv")) << name;
    }
    EXPECT_TRUE(CSVDataManager::Instance().DefaultLoadedDone());
    EXPECT_FALSE(CSVDataManager::BG_ITEMINFO.Present().Empty());
    EXPECT_EQ(OffLineDataManager::Instance().UserInfo().Introduce().find("MISSION_"), std::string::npos);
    EXPECT_EQ(TimeUtility::GetStartTime(), DateTime(2027, 3, 1, 10));
    EXPECT_EQ(TimeUtility::GetFirstLogin(), TimeUtility::GetStartTime());
    EXPECT_TRUE(std::filesystem::exists(game.device.dataFolder->Path() / "Data/UserInfo.data"));
}

}  // namespace
}  // namespace Lumo
