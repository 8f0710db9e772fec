/*
 * Plans one task for each table, which joins its CSV files and writes the result twice. PlanTables
 * groups the files by table name, and Join merges a group in the order in which it was listed. The
 * language table has a task of its own, as it is built from YAML.
 */
#include "bake/tables/TablesStep.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "bake/frame/Files.h"
#include "bake/frame/Step.h"
#include "bake/tables/LanguageTable.h"

namespace Bake {

namespace {

void WriteTable(Job& job, const std::string& table, const std::string& text) {
    const std::string path = "CSVData/" + table + ".csv";
    job.Write(AssetPath("", path), text);
    job.Write(AssetPath("CSVData", path), text);
}

/// The header and type row of the first file, and the rows of all.
std::string Join(Job& job, const std::vector<std::string>& files) {
    std::string text, firstHeader;
    for (const std::string& file : files) {
        std::istringstream lines(job.Read(file));
        std::string header, types;
        if (!std::getline(lines, header) || !std::getline(lines, types))
            throw std::runtime_error(file + ": a table begins with a header row and a type row");
        // Only the first file finds `text` empty. The type rows of later files are read but
        // dropped, while their headers must match.
        if (text.empty()) {
            firstHeader = header;
            text.append(header).append("\n").append(types).append("\n");
        }
        if (header != firstHeader) throw std::runtime_error(file + ":1: the header differs from that of " + files[0]);
        // Each row gets a line break of its own, so a file that ends without one does not run into
        // the next.
        for (std::string row; std::getline(lines, row);)
            if (!row.empty()) text += row + "\n";
    }
    return text;
}

}  // namespace

void PlanTables(Step& step) {
    std::map<std::string, std::vector<std::string>> tables;
    // The files in assets come first, so where there are any, they supply the header.
    for (const std::string folder : {"assets/tables", "work/tables"}) {
        for (const std::string& file : step.Files().List(folder, ".csv")) {
            const std::string name = WithoutExtension(file.substr(folder.size() + 1));
            // The part up to the first slash names the table: Item.csv and Item/weapons.csv both
            // belong to Item.
            tables[name.substr(0, name.find('/'))].push_back(file);
        }
    }
    for (const auto& table : tables) {
        // The task keeps a copy of its list, as `tables` ends with this function.
        auto& task =
            step.Add(table.first, [table](Job& job) { WriteTable(job, table.first, Join(job, table.second)); });
        task.parameters = fmt::format("{}", fmt::join(table.second, "\n"));
    }
    step.Add("Language", [](Job& job) { WriteTable(job, "Language", LanguageTable(job).ToCsv()); });
}

}  // namespace Bake
