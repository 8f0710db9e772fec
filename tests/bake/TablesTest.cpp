/*
 * Bakes small tables and language files and checks the joined CSV or the complaint. Tables are put
 * together from several files with one header, and the languages are merged into one table with a
 * column each.
 */
#include <gmock/gmock.h>

#include "bake/tables/TablesStep.h"
#include "tests/bake/BakeFixture.h"

namespace Bake {
namespace {

using testing::HasSubstr;
using TablesTest = BakeFixture;

TEST_F(TablesTest, JoinsTheFilesOfATable) {
    // This file has no newline at its end, so the join must add one. The two header lines of the
    // second file are dropped.
    Source("assets/tables/Parts.csv", "Index\nint\n1");
    Testing::WriteFile(_settings.build / "work/tables/Parts/hair.csv", "Index\nint\n2\n");
    ASSERT_EQ(BakeWith(PlanTables), "");
    EXPECT_EQ(Baked("resources/CSVData/Parts.csv"), "Index\nint\n1\n2\n");
    EXPECT_EQ(Baked("bundles/CSVData/CSVData/Parts.csv"), "Index\nint\n1\n2\n");

    Source("assets/tables/Parts/more.csv", "Other\nint\n3\n");
    EXPECT_THAT(BakeWith(PlanTables), HasSubstr("more.csv:1: the header differs"));
}

TEST_F(TablesTest, MergesLanguagesWithEnglishBehindThem) {
    Source("assets/tables/Language/English.yaml", R"(HELLO: "Say \"hi\", {0}\nnow")");
    // Only Korean has a text of its own, so the columns after English repeat the English one.
    Source("assets/tables/Language/Korean.yaml", R"(HELLO: "{0}, 안녕")");
    ASSERT_EQ(BakeWith(PlanTables), "");
    const std::string table = Baked("resources/CSVData/Language.csv");
    EXPECT_THAT(table, testing::StartsWith("Key,Korean,English,Japanese,Indonesia,"));
    // A text that contains double quotes is wrapped in single ones, and its line break is written
    // as a backslash and an n.
    EXPECT_THAT(table, HasSubstr(R"("HELLO","{0}, 안녕",'Say "hi", {0}\nnow','Say "hi", {0}\nnow',)"));
}

TEST_F(TablesTest, RefusesFaultyTextsWithTheirLine) {
    Source("assets/tables/Language/English.yaml", "A: a\nB: \"{0}\"\n");
    const std::pair<const char*, const char*> cases[] = {
        {"A: x\nA: y\n", "Thai.yaml:2: A is given twice"},
        {"A: x\nC: y\n", "Thai.yaml:2: C has no English text"},
        {"A: x\nB: \"{1}\"\n", "Thai.yaml:2: B has other placeholders"},
        {"A: x\nB: {0}\n", "Thai.yaml:2: expected KEY"},
    };
    for (const auto& [text, error] : cases) {
        Source("assets/tables/Language/Thai.yaml", text);
        EXPECT_THAT(BakeWith(PlanTables), HasSubstr(error));
    }
}

}  // namespace
}  // namespace Bake
