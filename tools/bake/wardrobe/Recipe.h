#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/wardrobe/kit/Curves.h"

namespace Bake::Wardrobe {

/// One record of a wardrobe file. A bad value, or a missing one that has no fallback, fails with its file and line.
class Recipe {
public:
    /// The file's one record.
    static Recipe Load(const std::filesystem::path& file);
    /// The file's list of records. One that says `like: name` starts from the measures of that earlier record.
    static std::vector<Recipe> LoadList(const std::filesystem::path& file);

    bool Has(const std::string& key) const;
    bool Flag(const std::string& key, bool fallback = false) const;
    float Number(const std::string& key, std::optional<float> fallback = {}) const;
    std::string Text(const std::string& key, const std::optional<std::string>& fallback = {}) const;
    /// One of `words`; the first is the fallback.
    std::string Choice(const std::string& key, const std::vector<std::string>& words) const;
    /// A colour written "#RRGGBB".
    Color Tint(const std::string& key, std::optional<Color> fallback = {}) const;
    Vec3 Point(const std::string& key, std::optional<Vec3> fallback = {}) const;

    /// Lists are empty when the key is absent.
    std::vector<float> Numbers(const std::string& key) const;
    std::vector<std::string> Texts(const std::string& key) const;
    std::vector<Color> Tints(const std::string& key) const;
    /// A list of rows of `width` numbers.
    std::vector<std::vector<float>> Rows(const std::string& key, size_t width) const;
    Path Points(const std::string& key) const;
    std::vector<Recipe> Records(const std::string& key) const;
    /// A record within this one; an empty one when the key is absent.
    Recipe Record(const std::string& key) const;

    /// The folder of the file, beside which its drawings and models lie.
    std::filesystem::path Folder() const;
    [[noreturn]] void Fail(const std::string& message) const;
    /// Fails on a key that nothing has asked for, which is most likely misspelled.
    void RejectUnread() const;

private:
    struct Source;
    explicit Recipe(std::shared_ptr<Source> source) : _source(std::move(source)) {}

    template <class T>
    T Read(const std::string& key, const std::optional<T>& fallback) const;

    std::shared_ptr<Source> _source;
};

}  // namespace Bake::Wardrobe
