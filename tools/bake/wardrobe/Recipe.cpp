/*
 * Reads YAML records by key, converts the values and reports failures with file and line. The
 * typed getters rest on Read, which notes every key it is asked for; RejectUnread compares these
 * notes with the keys present, so it belongs after the last getter. Copies of a Recipe share one
 * Source, so a read through one copy counts for all of them.
 */
#include "bake/wardrobe/Recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "bake/wardrobe/kit/Paint.h"

namespace Bake::Wardrobe {

struct Recipe::Source {
    // Marks count lines from zero, hence the 1. The message below uses the member `file`, since
    // `path` has been moved from by then.
    Source(std::filesystem::path path, const YAML::Node& record) : file(std::move(path)), line(record.Mark().line + 1) {
        if (!record.IsMap()) throw std::runtime_error(fmt::format("{}:{}: a record is expected", file.string(), line));
        for (const auto& entry : record) values.emplace(entry.first.Scalar(), entry.second);
    }

    std::filesystem::path file;
    int line;
    std::map<std::string, YAML::Node> values;
    // Keys asked for so far. The const getters can add to it because the shared pointer leads to a
    // Source that is not const.
    std::set<std::string> read;
};

namespace {

YAML::Node Parse(const std::filesystem::path& file) {
    try {
        return YAML::LoadFile(file.string());
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

/// What a record keeps to itself when another is `like` it.
const std::set<std::string> kOwnKeys{"id", "name", "default", "builtIn", "obtain", "day"};

}  // namespace

Recipe Recipe::Load(const std::filesystem::path& file) {
    return Recipe(std::make_shared<Source>(file, Parse(file)));
}

std::vector<Recipe> Recipe::LoadList(const std::filesystem::path& file) {
    std::vector<Recipe> recipes;
    for (const YAML::Node& record : Parse(file)) {
        Recipe recipe(std::make_shared<Source>(file, record));
        // Asking every record for `like` also notes the key as read, so RejectUnread accepts it.
        if (std::string like = recipe.Text("like", ""); !like.empty()) {
            // The current record is not in the list yet, so it can't be like itself or a later
            // one. Earlier records without a name fail here if the search reaches them.
            auto base = std::find_if(recipes.begin(), recipes.end(), [&](auto& r) { return r.Text("name") == like; });
            if (base == recipes.end()) recipe.Fail("no earlier record is named " + like);
            // The base already holds what it took over itself, so `like` works through several
            // records. Insert keeps a value that the new record states.
            for (const auto& entry : base->_source->values) {
                if (kOwnKeys.contains(entry.first) || !recipe._source->values.insert(entry).second) continue;
                // Inherited keys count as read, so a record is not blamed for a measure of its
                // base that its own shape has no use for.
                recipe._source->read.insert(entry.first);
            }
        }
        recipes.push_back(recipe);
    }
    return recipes;
}

template <class T>
T Recipe::Read(const std::string& key, const std::optional<T>& fallback) const {
    // Noted before the lookup, so the key counts as asked for whether or not a value is found.
    _source->read.insert(key);
    if (!Has(key)) {
        if (!fallback) Fail(key + " is missing");
        return *fallback;
    }
    try {
        return _source->values.at(key).as<T>();
    } catch (const YAML::Exception&) {
        Fail(key + " has a value of the wrong kind");
    }
}

bool Recipe::Has(const std::string& key) const {
    // Does not note the key as read: a key that is tested but never fetched still fails in
    // RejectUnread.
    return _source->values.contains(key);
}

bool Recipe::Flag(const std::string& key, bool fallback) const {
    // The type is spelled out because it can't be deduced from a plain bool.
    return Read<bool>(key, fallback);
}

float Recipe::Number(const std::string& key, std::optional<float> fallback) const {
    return Read(key, fallback);
}

std::string Recipe::Text(const std::string& key, const std::optional<std::string>& fallback) const {
    return Read(key, fallback);
}

std::string Recipe::Choice(const std::string& key, const std::vector<std::string>& words) const {
    // `words` must not be empty, since its first element is the fallback.
    std::string word = Text(key, words.front());
    if (std::find(words.begin(), words.end(), word) == words.end()) {
        Fail(fmt::format("{} is {}, but must be one of {}", key, word, fmt::join(words, ", ")));
    }
    return word;
}

Color Recipe::Tint(const std::string& key, std::optional<Color> fallback) const {
    // Without a fallback, an absent key goes on to Text, which reports it as missing.
    if (fallback && !Has(key)) return *fallback;
    std::optional<Color> color = ParseHex(Text(key));
    if (!color) Fail(key + " is not a colour like \"#E8407A\"");
    return *color;
}

Vec3 Recipe::Point(const std::string& key, std::optional<Vec3> fallback) const {
    if (fallback && !Has(key)) return *fallback;
    // An absent key without a fallback yields an empty list here, so it fails for not having three
    // numbers.
    std::vector<float> numbers = Numbers(key);
    if (numbers.size() != 3) Fail(key + " needs three numbers");
    return {numbers[0], numbers[1], numbers[2]};
}

std::vector<float> Recipe::Numbers(const std::string& key) const {
    // The fallback is an optional that holds an empty list, which differs from an empty optional:
    // Read returns it instead of failing.
    return Read(key, std::optional(std::vector<float>()));
}

std::vector<std::string> Recipe::Texts(const std::string& key) const {
    return Read(key, std::optional(std::vector<std::string>()));
}

std::vector<Color> Recipe::Tints(const std::string& key) const {
    std::vector<Color> colors;
    for (const std::string& text : Texts(key)) {
        std::optional<Color> color = ParseHex(text);
        if (!color) Fail(fmt::format("{} holds {}, which is not a colour", key, text));
        colors.push_back(*color);
    }
    return colors;
}

std::vector<std::vector<float>> Recipe::Rows(const std::string& key, size_t width) const {
    auto rows = Read(key, std::optional(std::vector<std::vector<float>>()));
    for (const auto& row : rows) {
        if (row.size() != width) Fail(fmt::format("each row of {} needs {} numbers", key, width));
    }
    return rows;
}

Path Recipe::Points(const std::string& key) const {
    Path points;
    // Rows has checked the width, so the three indices are in range.
    for (const auto& row : Rows(key, 3)) points.emplace_back(row[0], row[1], row[2]);
    return points;
}

std::vector<Recipe> Recipe::Records(const std::string& key) const {
    std::vector<Recipe> records;
    for (const YAML::Node& record : Read(key, std::optional(std::vector<YAML::Node>()))) {
        // Each nested record gets its own line and its own notes of what was read. RejectUnread on
        // the outer record covers just `key` itself, and a second call here starts with fresh
        // notes.
        records.push_back(Recipe(std::make_shared<Source>(_source->file, record)));
    }
    return records;
}

Recipe Recipe::Record(const std::string& key) const {
    // The fallback is an empty map because Source refuses a node that is not a map.
    return Recipe(std::make_shared<Source>(_source->file, Read(key, std::optional(YAML::Node(YAML::NodeType::Map)))));
}

std::filesystem::path Recipe::Folder() const {
    return _source->file.parent_path();
}

void Recipe::Fail(const std::string& message) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", _source->file.string(), _source->line, message));
}

void Recipe::RejectUnread() const {
    for (const auto& entry : _source->values) {
        if (!_source->read.contains(entry.first)) Fail("nothing reads the key " + entry.first);
    }
}

}  // namespace Bake::Wardrobe
