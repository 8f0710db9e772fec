#pragma once

#include <map>
#include <string>
#include <vector>

namespace Bake {

class Job;

/// The texts of all languages, read from assets/tables/Language/<language>.yaml. English decides which keys there
/// are, and stands in for a missing translation.
class LanguageTable {
public:
    /// Throws, with file and line, for a key given twice, one that English lacks, or placeholders unlike the English.
    explicit LanguageTable(Job& job);

    bool HasKey(const std::string& key) const { return _rows.contains(key); }
    std::string ToCsv() const;

private:
    void ReadLanguage(Job& job, const std::string& language);
    void Add(const std::string& language, const std::string& key, const std::string& text);

    /// The cells of each key, by language.
    std::map<std::string, std::map<std::string, std::string>> _rows;
};

}  // namespace Bake
