#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lookbook/DollViewer.h"

namespace Lookbook {

/// The names of the items worn, by category.
using Outfit = std::map<std::string, std::string>;

/// One gender's baked rig and items, as the table Parts lists them.
class Closet {
public:
    /// Says where a file of the build folder is.
    using Locate = std::function<std::filesystem::path(const std::string&)>;

    struct Shelf {
        std::vector<std::string> items;
        /// A doll may wear none of them.
        bool optional = false;
    };

    /// `gender` is "Female" or "Male".
    Closet(const std::string& gender, Locate locate);

    /// "f" or "m", which starts the names of this gender's files.
    const std::string& Letter() const { return _letter; }
    /// By their member of the game's `Parts`.
    const std::map<std::string, Shelf>& Shelves() const { return _shelves; }

    Outfit DefaultOutfit() const;
    /// Puts `outfit` on a fresh rig; a set leaves out the top and the bottom.
    void Dress(DollViewer& viewer, const Outfit& outfit);

private:
    const Model& ModelOf(const std::string& name);

    Locate _locate;
    std::string _letter;
    std::map<std::string, Shelf> _shelves;
    std::map<std::string, std::shared_ptr<const Model>> _models;
};

}  // namespace Lookbook
