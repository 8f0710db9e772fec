/*
 * Reads the wardrobe table once, in the constructor, into shelves of item names by category, and
 * later turns a choice of names into models worn by a viewer. A model is read the first time it is
 * asked for and then kept, so dressing many outfits in a row does not read the same file again.
 */
#include "lookbook/Closet.h"

#include <fstream>
#include <sstream>

namespace Lookbook {
namespace {

constexpr size_t NameColumn = 5, GenderColumn = 9, CategoryColumn = 10;

}  // namespace

Closet::Closet(const std::string& gender, Locate locate)
    : _locate(std::move(locate)), _letter(gender == "Female" ? "f" : "m") {
    std::ifstream table(_locate("work/tables/Parts/wardrobe.csv"));
    for (std::string line; std::getline(table, line);) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        // A row too short to reach the category cell is skipped, which also keeps the lower column
        // indexes in range.
        if (cells.size() <= CategoryColumn || cells[GenderColumn] != gender) continue;
        // Only a set's cell is quoted, since it lists the categories that it covers.
        Shelf& shelf = _shelves[cells[CategoryColumn].starts_with('"') ? "Set" : cells[CategoryColumn]];
        if (cells[NameColumn].empty()) {
            shelf.optional = true;
        } else {
            shelf.items.push_back(cells[NameColumn]);
        }
    }
    if (_shelves.empty()) throw std::runtime_error("The wardrobe has not been baked: build the target 'content'");
}

Outfit Closet::DefaultOutfit() const {
    Outfit outfit;
    for (const auto& [category, shelf] : _shelves) {
        // The row that creates a shelf either sets the flag or adds a name, so a shelf that is not
        // optional has a first item.
        if (!shelf.optional) outfit[category] = shelf.items.front();
    }
    return outfit;
}

void Closet::Dress(DollViewer& viewer, const Outfit& outfit) {
    viewer.SetRig(ModelOf(_letter + "_rig"));
    for (const auto& [category, name] : outfit) {
        const bool covered = outfit.contains("Set") && (category == "Jacket" || category == "Pants");
        if (!covered) viewer.Wear(ModelOf(name));
    }
}

const Model& Closet::ModelOf(const std::string& name) {
    std::shared_ptr<const Model>& model = _models[name];
    if (!model) model = ReadModel(_locate("models/" + name + ".glb"));
    return *model;
}

}  // namespace Lookbook
