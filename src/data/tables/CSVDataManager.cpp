/*
 * Fills the static game tables in two passes, one from the built-in files and one from the
 * downloaded bundle. Both walk the same list of tables, and each then derives the lists by gender
 * and by decoration kind from its own copy, so the two copies never mix. A faulty built-in table
 * stops its pass with an exception, while a faulty downloaded one is only logged and leaves the
 * built-in copy in use.
 */
#include "data/tables/CSVDataManager.h"

#include <fmt/format.h>

#include "data/csv/CSVUtility.h"
#include "engine/Console.h"

namespace Lumo {
namespace {

using Tables = CSVDataManager;

/// When a table's downloaded copy is read.
enum class Arrival { AtOnce, Later };

// The visitor must be generic because the tables differ in type. PARTSINFO, SKINCOLOR and
// DECORATIONITEMINFO have to stay AtOnce: InitData reads them right after the loop and would find
// them absent if they came later.
void ForEachTable(const auto& visit) {
    visit(Tables::LANGUAGE, "Language", Arrival::AtOnce);
    visit(Tables::PARTSINFO, "Parts", Arrival::AtOnce);
    visit(Tables::DECORATIONITEMINFO, "DecorationItem", Arrival::AtOnce);
    visit(Tables::AVATAR_ANIMATION_INFO, "AvatarAnimation", Arrival::AtOnce);
    visit(Tables::PACKAGE_ITEM_INFO, "PackageItem", Arrival::AtOnce);
    visit(Tables::LOCAL_PUSH_REWARD_INFO, "LocalPush", Arrival::AtOnce);
    visit(Tables::SKINCOLOR, "skincolor", Arrival::AtOnce);
    visit(Tables::GRADE_INFO, "Grade", Arrival::Later);
    visit(Tables::CONTENTS_INFO, "ContentsList", Arrival::Later);
    visit(Tables::FAN_RANKINFO, "FanRank", Arrival::Later);
    visit(Tables::NOTE, "NoteTable", Arrival::Later);
    visit(Tables::APP_RECOMMEND_INFO, "AppRecommend", Arrival::AtOnce);
    visit(Tables::ADCOUNT_INFO, "ADCount", Arrival::Later);
}

template <class Table>
void LoadBuiltIn(GameTable<Table>& table, const char* fileName) {
    // Built-in names carry no extension: "CSVData/Parts" here, "CSVData/Parts.csv" in the bundle.
    const std::string path = fmt::format("{}/{}", Tables::CSV_BUNDLE_PATH, fileName);
    // Throws again with the path in front, so that the message tells which table is faulty.
    const auto failed = [&](const DataParserException& error) {
        throw DataParserException(fmt::format("{}: {}", path, error.what()));
    };
    table.Replace(TableCopy::BuiltIn, CSVUtility::LoadTable<Table>({path}, {.Failed = failed}));
}

/// The rows serve once they have all arrived, and only if there are any: until then, and for good when the bundle
/// lacks the table, cannot read it or holds it empty, the built-in copy does.
template <class Table>
void LoadDownloaded(GameTable<Table>& table, const char* fileName, Arrival arrival) {
    const std::string path = fmt::format("{}/{}.csv", Tables::CSV_BUNDLE_PATH, fileName);
    const auto rows = std::make_shared<Table>();
    // The callback may run after this function has returned. It shares ownership of the rows, and
    // its reference to the table stays valid because the tables are static members.
    const auto arrived = [&table, rows] {
        if (!rows->Empty()) table.Replace(TableCopy::Downloaded, rows);
    };
    const auto failed = [path](const DataParserException& error) {
        Engine::Console::Warning(fmt::format("The downloaded table {} is not used: {}", path, error.what()));
    };
    // Has to come before LoadInto: a table read at once is put in place during that call, and
    // clearing afterwards would discard it. It also drops an earlier download, so a failed reload
    // falls back to the built-in copy.
    table.Replace(TableCopy::Downloaded, nullptr);
    CSVUtility::LoadInto(rows, {path, Tables::CSV_BUNDLE_PATH, arrival == Arrival::Later},
                         {.Loaded = arrived, .Failed = failed});
}

/// Makes `derived` of the rows of `source` that `offer` shares with it. An absent source leaves it absent.
template <class Derived, class Source>
void Derive(GameTable<Derived>& derived, const GameTable<Source>& source, TableCopy copy, const auto& offer) {
    // Absent and empty differ here. An absent source gives null, so readers get the built-in list;
    // a source without matching rows gives an empty list, which Present still prefers to the
    // built-in one.
    std::shared_ptr<Derived> rows;
    if (const Source* all = source.Copy(copy)) {
        rows = std::make_shared<Derived>();
        for (const auto* row : *all) offer(*rows, row);
    }
    derived.Replace(copy, rows);
}

// Excludes one gender instead of selecting one, so a row for None passes both filters and lands in
// both lists.
auto AllBut(Gender other) {
    return [other](auto& list, const auto* row) {
        if (row->Gender != other) list.Share(row);
    };
}

auto OfKind(DecorationItemType kind) {
    return [kind](auto& table, const DecorationItemCSVData* row) {
        if (row->ItemType == kind) table.Share(row->Index, row);
    };
}

void InitData(TableCopy copy) {
    Derive(Tables::PARTSINFO_MALE, Tables::PARTSINFO, copy, AllBut(Gender::Female));
    Derive(Tables::PARTSINFO_FEMALE, Tables::PARTSINFO, copy, AllBut(Gender::Male));
    Derive(Tables::SKINCOLOR_MALE, Tables::SKINCOLOR, copy, AllBut(Gender::Female));
    Derive(Tables::SKINCOLOR_FEMALE, Tables::SKINCOLOR, copy, AllBut(Gender::Male));
    Derive(Tables::BG_ITEMINFO, Tables::DECORATIONITEMINFO, copy, OfKind(DecorationItemType::BG));
    Derive(Tables::UI_ITEMINFO, Tables::DECORATIONITEMINFO, copy, OfKind(DecorationItemType::UI));
    Derive(Tables::SPEECH_ITEMINFO, Tables::DECORATIONITEMINFO, copy, OfKind(DecorationItemType::Speech_Bubble));
}

}  // namespace

CSVDataManager& CSVDataManager::Instance() {
    static CSVDataManager instance;
    return instance;
}

// If a table throws, the flag stays false, the tables read before it keep their new copies and the
// derived lists are not rebuilt.
void CSVDataManager::DefaultLoadCSVData() {
    _defaultResourceLoadedDone = false;
    ForEachTable([](auto& table, const char* fileName, Arrival) { LoadBuiltIn(table, fileName); });
    InitData(TableCopy::BuiltIn);
    _defaultResourceLoadedDone = true;
}

void CSVDataManager::LoadCSVData() {
    const auto& canLoad = CSVAssetLoader::Bundles.CanLoad;
    // The hook may be unset, so it is tested before it is called. Returning here leaves the flag
    // and any earlier downloaded copies as they were.
    if (!canLoad || !canLoad(CSV_BUNDLE_PATH)) return;

    _resourceLoadedDone = false;
    ForEachTable([](auto& table, const char* fileName, Arrival arrival) { LoadDownloaded(table, fileName, arrival); });
    InitData(TableCopy::Downloaded);
    // Means that the pass is over, not that every table is there: those marked Later may still be
    // on their way, and others may have failed.
    _resourceLoadedDone = true;
}

}  // namespace Lumo
