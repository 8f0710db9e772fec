/*
 * Gathers the translations from one YAML file per language into rows of finished CSV cells, and
 * prints them as one table. The constructor reads English before the others, because Add checks
 * each translation against the English row. ToCsv then fills the gaps with English. Faults are
 * thrown as std::runtime_error, those in an entry with file and line.
 */
#include "bake/tables/LanguageTable.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "bake/frame/Job.h"

namespace Bake {

namespace {

const std::string Folder = "assets/tables/Language";
const std::string English = "English";
// The order here is the order of the columns in ToCsv, and the names are also those of the files
// that may exist.
const std::vector<std::string> Languages = {"Korean",
                                            "English",
                                            "Japanese",
                                            "Indonesian",
                                            "ChineseSimplified",
                                            "ChineseTraditional",
                                            "Portuguese",
                                            "Spanish",
                                            "Russian",
                                            "Thai",
                                            "French",
                                            "German",
                                            "Italian",
                                            "Turkish",
                                            "Vietnamese"};

// The column's name differs from that of the file for this one language; rows are still stored
// under the file's name.
std::string ColumnOf(const std::string& language) {
    return language == "Indonesian" ? "Indonesia" : language;
}

/// Tables know no escapes: a quoted cell ends at the first of its quotes that a comma follows.
std::string ToCell(const std::string& text) {
    std::string line;
    // A line break becomes a backslash and an n, so that each row stays on one line; carriage
    // returns are dropped.
    for (const char c : text) line += c == '\n' ? "\\n" : c == '\r' ? "" : std::string(1, c);
    // Double quotes are tried first. A text such as "Yes", he said would end its cell early at the
    // quote before the comma, so it goes into single quotes.
    for (const std::string quote : {"\"", "'"})
        if (line.find(quote + ",") == std::string::npos) return fmt::format("{0}{1}{0}", quote, line);
    throw std::runtime_error("a text cannot hold both \", and ',");
}

/// The digits of the "{0}" to "{9}" in a text.
std::set<char> PlaceholdersOf(const std::string& text) {
    // A set ignores order and repeats, so a translation may move a placeholder or use it twice.
    std::set<char> digits;
    for (size_t i = 0; i + 1 < text.size(); i++)
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9') digits.insert(text[i + 1]);
    return digits;
}

}  // namespace

LanguageTable::LanguageTable(Job& job) {
    // ReadLanguage looks only for the names it knows, so without this check a file with a misspelt
    // name would go unnoticed.
    for (const std::filesystem::path path : job.List(Folder))
        if (path.extension() != ".yaml" || std::count(Languages.begin(), Languages.end(), path.stem()) == 0)
            throw std::runtime_error(path.string() + ": not the YAML file of a language of the game");
    ReadLanguage(job, English);
    for (const std::string& language : Languages)
        if (language != English) ReadLanguage(job, language);
}

void LanguageTable::ReadLanguage(Job& job, const std::string& language) {
    const std::string path = fmt::format("{}/{}.yaml", Folder, language);
    // A language without a file is no error: its whole column shows English.
    if (!job.Exists(path)) return;
    // Declared outside the `try`, so that the handler still knows which entry was being read. It
    // counts from 0, as YAML marks do.
    int line = 0;
    try {
        const YAML::Node texts = YAML::Load(job.Read(path));
        // An empty file loads as null and adds nothing.
        if (!texts.IsMap() && !texts.IsNull()) throw std::runtime_error("expected lines of KEY: \"text\"");
        for (const auto& entry : texts) {
            line = entry.first.Mark().line;
            if (!entry.second.IsScalar()) throw std::runtime_error("expected KEY: \"text\"");
            Add(language, entry.first.Scalar(), entry.second.Scalar());
        }
    } catch (const YAML::Exception& error) {
        // The parser's errors bring their own position. This handler must stand before the next,
        // which would catch them too.
        throw std::runtime_error(fmt::format("{}:{}: {}", path, error.mark.line + 1, error.msg));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path, line + 1, error.what()));
    }
}

void LanguageTable::Add(const std::string& language, const std::string& key, const std::string& text) {
    // This must come before `_rows[key]`, which creates the row and would make the key look known.
    if (language != English && !HasKey(key)) throw std::runtime_error(key + " has no English text");
    auto& row = _rows[key];
    // `emplace` leaves an existing cell alone and reports false, which is how a repeated key
    // shows.
    if (!row.emplace(language, ToCell(text)).second) throw std::runtime_error(key + " is given twice");
    // The English cell is there by now, since for English it was stored just above. Its quotes and
    // escapes do not affect the placeholders.
    if (PlaceholdersOf(text) != PlaceholdersOf(row[English]))
        throw std::runtime_error(key + " has other placeholders than its English text");
}

std::string LanguageTable::ToCsv() const {
    std::string header = "Key", types = "text", rows;
    for (const std::string& language : Languages) {
        header += "," + ColumnOf(language);
        types += ",text";
    }
    // The map yields the rows sorted by key, whatever their order in the files.
    for (const auto& [key, cells] : _rows) {
        rows += ToCell(key);
        for (const std::string& language : Languages)
            rows += "," + cells.at(cells.contains(language) ? language : English);
        rows += "\n";
    }
    return header + "\n" + types + "\n" + rows;
}

}  // namespace Bake
