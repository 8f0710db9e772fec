/*
 * Fixes how the CSV reader cuts text into fields and how the mapper turns those fields into struct
 * members. Split drives the reader alone, while Cell and the dictionary cases go through
 * CSVUtility, which matches the first line to the names in Columns, takes the second as types and
 * reads data from the third. Structural faults surface as DataParserException, whereas some
 * unparsable cells just give a default value.
 */
#include <gmock/gmock.h>

#include "data/Enumerations.h"
#include "data/csv/CSVUtility.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::vector<std::string>>;

// Each member stands for one kind of conversion. The defaults matter, because a column that the
// table lacks leaves its member as it is here.
struct Sample {
    static CSVColumns<Sample> Columns() {
        return {{"Id", &Sample::Id, {.PrimaryKey = true}},
                {"Flag", &Sample::Flag},
                {"Byte", &Sample::Byte},
                {"Real", &Sample::Real},
                {"Text", &Sample::Text},
                {"Kind", &Sample::Kind},
                {"List", &Sample::List, {.ExcludeBracket = "[]"}},
                {"Date", &Sample::Date},
                {"Tint", &Sample::Tint},
                {"Bits", &Sample::Bits, {.BitEnum = true}}};
    }

    int Id = 0;
    bool Flag = false;
    uint8_t Byte = 0;
    float Real = 0;
    std::optional<std::string> Text;
    Parts Kind{};
    std::vector<int> List;
    DateTime Date;
    Engine::Color Tint = Engine::Color::Clear();
    int Bits = 0;
};

struct Named {
    static CSVColumns<Named> Columns() { return {{"Name", &Named::Name, {.PrimaryKey = true}}}; }

    std::string Name;
};

Lines Split(std::string_view text) {
    Lines lines;
    CSVLoaderBase loader;
    // The callback has to be set before Load, which runs it for each line it keeps. Copying the
    // fields into strings lets them outlive the call.
    loader.callback = [&](CSVLoaderBase::Fields fields) { lines.emplace_back(fields.begin(), fields.end()); };
    loader.Load(text);
    return lines;
}

Sample Cell(const std::string& column, const std::string& cell) {
    // The cell is quoted so that commas inside it, as in "A,C", do not split it. The row is copied
    // out before the temporary list that owns it goes away.
    return **CSVUtility::DeserializeList<Sample>(column + "\n\"Enum(A,B,C)\"\n\"" + cell + "\"")->begin();
}

auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<DataParserException>(HasSubstr(text));
}

TEST(CSVReader, CutsLinesAndFields) {
    // In these rows an unclosed quote followed by a line break keeps its text, so p,'x gives p and
    // x. At the end of the text the field is lost, so p,'q,r gives only p. Blank lines vanish, a
    // trailing comma adds no field, and doubled quotes inside a quoted field stay doubled.
    const std::pair<const char*, Lines> cases[] = {
        {"a,b,", {{"a", "b"}}},
        {"a,,b", {{"a", "", "b"}}},
        {",", {{""}}},
        {"\r\na\r\n\n b \r", {{"a"}, {" b "}}},
        {"'x,y',z\n\"x,y\",z", {{"x,y", "z"}, {"x,y", "z"}}},
        {"don't,1", {{"don't", "1"}}},
        {"'a''b',c", {{"a''b", "c"}}},
        {"p,'q,r", {{"p"}}},
        {"'x',\"\"", {{"x", ""}}},
        {"',x", {{}}},
        {"'ab'c\np,'x\n'a,b'c\n'a'\"", {{"ab'c"}, {"p", "x"}, {"a,b'c"}, {}}},
        {"\xEF\xBB\xBFKey", {{"Key"}}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Split(text), lines) << text;
}

TEST(CSVReader, OnlyAnAbsentTextSkipsTheLoadedCallback) {
    int calls = 0;
    CSVLoaderBase().Load(std::nullopt, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    CSVLoaderBase().Load("", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(CSVMapper, BindsColumnsByNameAndKeepsFileOrder) {
    // Note has no member and "extra" has no column, so both are ignored. The short row y,3 leaves
    // Text unset, while z,5,, sets it to an empty string. The lone quote is a line without fields,
    // which still makes a row, with Id 0.
    const auto table =
        CSVUtility::DeserializeDictionary<int, Sample>("Note,Id,Text\n-,-,-\nx,7,seven,extra\ny,3\nz,5,,\n'");
    std::vector<int> order;
    for (const Sample* row : *table) order.push_back(row->Id);
    EXPECT_THAT(order, ElementsAre(7, 3, 5, 0));
    EXPECT_EQ(table->Find(7)->Text, "seven");
    EXPECT_EQ(table->Find(3)->Text, std::nullopt);
    EXPECT_EQ(table->Find(5)->Text, "");
}

TEST(CSVMapper, ConvertsCellsByMemberType) {
    EXPECT_TRUE(Cell("Flag", "tRue").Flag);
    EXPECT_FALSE(Cell("Flag", "1").Flag);
    EXPECT_EQ(Cell("Id", " +12 ").Id, 12);
    EXPECT_EQ(Cell("Id", "12abc").Id, 0);
    EXPECT_EQ(Cell("Byte", "256").Byte, 0);
    // The comma counts as a thousands separator, so this is -1234.5 times ten.
    EXPECT_EQ(Cell("Real", "-1,234.5e1").Real, -12345);
    EXPECT_EQ(Cell("Kind", "Hair, Face").Kind, Parts::Hair | Parts::Face);
    // A number is accepted in place of a name and taken as the value itself.
    EXPECT_EQ(Cell("Kind", "64").Kind, Parts::Jacket);
    EXPECT_THAT(Cell("List", "[1, 2,3]").List, ElementsAre(1, 2, 3));
    EXPECT_EQ(Cell("Date", "").Date, DateTime());
    EXPECT_EQ(Cell("Date", "2028-02-29 7:05").Date, DateTime(2028, 2, 29, 7, 5));
    EXPECT_EQ(Cell("Tint", "#F00").Tint, (Engine::Color{1, 0, 0, 1}));
    // With eight digits the last two are the alpha, here 0x80 or 128.
    EXPECT_EQ(Cell("Tint", "#00ff0080").Tint, (Engine::Color{0, 1, 0, 128 / 255.f}));
    EXPECT_EQ(Cell("Tint", "#12345").Tint, Engine::Color::Clear());
    // The names in the type line take bits by position: A is 1, B is 2 and C is 4, so A and C make
    // 5.
    EXPECT_EQ(Cell("Bits", "A,C").Bits, 5);
}

TEST(CSVMapper, RefusesFaultyTables) {
    // "hair" fails because enumeration names are case-sensitive, unlike booleans. The last table
    // has no Id column, so both rows keep key 0 and collide.
    const std::pair<const char*, const char*> cases[] = {
        {"Id,Flag\nint", "Column 수가 일치하지 않음!"},
        {"Bits\n'Enum(A,A)'", "bitEnum 중복 키"},
        {"Bits\n'Enum(A,B)'\nD", "key : D"},
        {"Bits\n'Enum(A,B)'\n''", "key : "},
        {"Kind\n-\n''", "enumeration"},
        {"Kind\n-\nhair", "enumeration"},
        {"List\n-\n'1,,3'", "list"},
        {"Date\n-\n2027-02-29", "date"},
        {"Flag\n-\nTRUE\nTRUE", "The key 0 occurs twice"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(([&] { CSVUtility::DeserializeDictionary<int, Sample>(each.first); }), FailsWith(each.second))
            << each.first;
    }
    // A missing text key column is refused outright, whereas a missing integer key above falls
    // back to 0.
    EXPECT_THAT(([] { CSVUtility::DeserializeDictionary<std::string, Named>("Other\n-\nx"); }), FailsWith("no key"));
}

}  // namespace
}  // namespace Lumo
