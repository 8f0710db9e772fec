/*
 * Checks which recommended apps are listed and which of their links may be opened, with a
 * downloaded table put in place of the built-in one. Each test first calls the fixture's download
 * helper, which swaps the asset bundle functions and reloads all tables, and then asks the utility
 * or a built icon. Opened links are read back from the recording device.
 */
#include "data/csv/CSVAssetLoader.h"
#include "data/tables/CSVDataManager.h"
#include "platform/Files.h"
#include "scenes/promotion/AppRecommendIcon.h"
#include "scenes/promotion/AppRecommendUtility.h"
#include "tests/support/ToolkitStage.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using Testing::Named;

struct Recommendations : Testing::ToolkitStage {
    /// Lets the downloaded table have these rows; the other tables are the built-in ones.
    static void Download(const std::string& rows) {
        // With no rows, the names and the types still make a well-formed table that is merely
        // empty.
        const std::string table =
            "Index,AppNameDescriptionKey,URL_AOS,URL_IOS,ThumbnailFileName,IsDefaultResource\n"
            "int,text,text,text,text,bool\n" +
            rows;
        // The table is captured by copy because the function is kept in a static member and
        // outlives this call.
        const auto load = [table](const std::string&, const std::string& asset) -> CSVAssetLoader::Text {
            if (asset == "CSVData/AppRecommend.csv") return table;
            return Testing::ReadFile(Platform::Files::ProgramFolder() / "resources" / asset);
        };
        CSVAssetLoader::Bundles = {[](const std::string&) { return true; }, load, [](auto&&...) {}};
        CSVDataManager::Instance().LoadCSVData();
    }
};

TEST_F(Recommendations, AnEmptyDownloadLeavesTheBuiltInRowsEachWithItsIcon) {
    Download("");
    ASSERT_THAT(AppRecommendUtility::GetAppRecommendIndexList(), ElementsAre(1, 2, 3));
    for (const int index : {1, 2, 3}) EXPECT_TRUE(AppRecommendUtility::GetAppRecommendThumbnail(index));
    EXPECT_FALSE(AppRecommendUtility::GetAppRecommendThumbnail(4));
    // Leaving out 1 and 3 makes the random choice certain; leaving out all three leaves nothing to
    // return.
    EXPECT_EQ(AppRecommendUtility::GetRandomAppRecommendInfo({1, 3})->Index, 2);
    EXPECT_FALSE(AppRecommendUtility::GetRandomAppRecommendInfo({1, 2, 3}));
}

TEST_F(Recommendations, ALinkThatIsNoWebOrStoreLinkIsNotOpened) {
    // The first row's Android link is a file, the second's a web address whose thumbnail does not
    // exist.
    Download("1,A,file:///etc/passwd,x,app_petal_pop,TRUE\n2,B,https://example.com/b,x,missing,FALSE\n");
    Build("- {use: templates/start/recommended_app, name: Promotion, onClick: null}");
    auto& icon = Named<AppRecommendIcon>("Promotion");
    icon.StartRoutine(icon.AppRecommendProcess());
    icon.OpenStorePage();
    // The wait between the two taps lets the icon's routine move on, so that both rows get their
    // turn, yet a single link may come out.
    Wait(4);
    icon.OpenStorePage();
    const auto links = device.recording.CallsTo("link");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].details.at("url"), "https://example.com/b");
}

}  // namespace
}  // namespace Lumo
