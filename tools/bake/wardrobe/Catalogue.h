#pragma once

#include <deque>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bake/wardrobe/Doll.h"

namespace Bake::Wardrobe {

/// One kind of item, and so one file of recipes for each gender.
struct Category {
    /// The name of its file.
    std::string name;
    /// The hundreds of its items' table indices.
    int number;
    /// Its member of the game's `Parts`, and the letter of its folder.
    std::string parts;
    char folder;
    std::string zoom;
    std::string motion;
    /// The most that one item may have.
    int triangles;
    /// It may be left empty, so it has an empty-slot row in place of a default item.
    bool optional;
};

std::span<const Category> Categories();

/// An item that a recipe describes, and where its files go.
struct Entry {
    const Doll* doll;
    const Category* category;
    Recipe recipe;
    /// Its key in the table Parts: 1 (female) or 2 (male), the category's number and the id, as in 10603.
    int index;
    /// The name of its files, such as "f_bow_blouse".
    std::string name;
    bool isDefault;
    bool builtIn;
    std::string obtain;
    int day;

    std::string ModelPath() const;
    std::string ThumbnailPath() const;
    /// Fails when an item of this many triangles would take more than its category's share.
    void CheckShare(int triangles) const;
};

/// Both dolls and all their items: the one source of the models, the thumbnails and the table Parts.
class Catalogue {
public:
    /// Reads the folders "female" and "male" in `folder`.
    explicit Catalogue(const std::filesystem::path& folder);

    const std::deque<Doll>& Dolls() const { return _dolls; }
    const std::vector<Entry>& Entries() const { return _entries; }

    /// The table Parts, as CSV.
    std::string Table() const;

    static std::string RigPath(const Doll& doll);

private:
    void Add(const Doll& doll, const Category& category, const Recipe& recipe);

    std::deque<Doll> _dolls;
    std::vector<Entry> _entries;
};

}  // namespace Bake::Wardrobe
