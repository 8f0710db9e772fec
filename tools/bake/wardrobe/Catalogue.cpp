/*
 * Reads both genders' recipe lists into entries and derives from each its table index, file paths
 * and table row. The constructor goes through dolls and categories and hands each recipe to `Add`,
 * which checks it against the entries already there. Entries point to their doll and category, and
 * `Table` matches them by those addresses, so neither may move: the dolls are in a deque, which
 * keeps its elements in place as it grows, and the categories in a static vector.
 */
#include "bake/wardrobe/Catalogue.h"

#include <fmt/format.h>

#include "bake/frame/Workspace.h"

namespace Bake::Wardrobe {
namespace {

// Two header lines, the column names and then their types, for 16 columns. Both kinds of row below
// must fill the same 16 in this order, leaving unused ones empty between commas.
constexpr const char* kTableHead =
    "Index,IsView,ViewDateTime,NewEndDateTime,PurchaseType,ObjectFileName,ObjectFileFolder,ThumbnailFileName,"
    "ThumbnailFileFolder,Gender,Parts,SlotDefaultResource,IsDefaultResource,ZoomType,PartsMotionType,"
    "FirstLoginCheckDayCount\n"
    "int,int,date,date,enum,text,text,text,text,enum,\"Enum(SkinColor,Hair,Face,Eyes,EyesBrow,Mouth,Jacket,Pants,Shoes,"
    "Set,HairAccessory,EyeGlasses,Necklace,EarRing,Hand,Bag)\",bool,bool,enum,enum,int\n";

// For a male hair accessory with id 7 this gives 20000 + 1000 + 7 = 21007. Ids must stay below
// 100, or they would run into the next category's indices.
int IndexOf(const Doll& doll, const Category& category, int id) {
    return (doll.IsFemale() ? 10000 : 20000) + category.number * 100 + id;
}

const char* GenderOf(const Doll& doll) {
    return doll.IsFemale() ? "Female" : "Male";
}

// Takes id 0, which `Add` refuses to recipes, so the row's index cannot clash with an item's. Its
// file columns are empty.
std::string EmptySlotRow(const Doll& doll, const Category& category) {
    return fmt::format("{},1,,,Free,,,,,{},{},TRUE,TRUE,{},None,0\n", IndexOf(doll, category, 0), GenderOf(doll),
                       category.parts, category.zoom);
}

std::string Row(const Entry& entry) {
    const Category& category = *entry.category;
    // A set fills two slots, and the comma between them has to be quoted to stay within one CSV
    // column. IsDefaultResource follows `builtIn`, so it is also TRUE for built-in items that are
    // not the default.
    return fmt::format("{0},1,,,{1},{2},,{2},,{3},{4},FALSE,{5},{6},{7},{8}\n", entry.index, entry.obtain, entry.name,
                       GenderOf(*entry.doll), category.parts == "Set" ? "\"Jacket,Pants\"" : category.parts,
                       entry.builtIn ? "TRUE" : "FALSE", category.zoom, category.motion, entry.day);
}

}  // namespace

std::span<const Category> Categories() {
    // The shares of all but the sets, which stand for a top and a bottom, add up to a dressed doll's 12,000.
    static const std::vector<Category> categories{
        {"hair", 1, "Hair", 'H', "Upper", "None", 3000, false},
        {"faces", 2, "Face", 'F', "Upper", "None", 980, false},
        {"eyes", 3, "Eyes", 'E', "Upper", "Eye", 100, false},
        {"brows", 4, "EyesBrow", 'Y', "Upper", "None", 60, false},
        {"mouths", 5, "Mouth", 'O', "Upper", "None", 60, false},
        {"tops", 6, "Jacket", 'J', "None", "Dress", 2780, false},
        {"bottoms", 7, "Pants", 'P', "None", "Dress", 1480, false},
        {"shoes", 8, "Shoes", 'S', "Lower", "Shoese", 1310, false},
        {"sets", 9, "Set", 'T', "None", "Dress", 4260, true},
        {"hair_accessories", 10, "HairAccessory", 'I', "Upper", "None", 450, true},
        {"glasses", 11, "EyeGlasses", 'U', "Upper", "None", 350, true},
        {"necklaces", 12, "Necklace", 'K', "Upper", "None", 400, true},
        {"earrings", 13, "EarRing", 'R', "Upper", "None", 200, true},
        {"hand_items", 14, "Hand", 'A', "None", "Hand", 450, true},
        {"bags", 15, "Bag", 'B', "None", "Bag", 380, true},
    };
    return categories;
}

// Gives AssetPath a path such as "Parts/H/f_bob.glb"; being built in changes only the first
// argument, which is then empty.
std::string Entry::ModelPath() const {
    std::string folder = fmt::format("Parts/{}", category->folder);
    return AssetPath(builtIn ? "" : folder, folder + "/" + name + ".glb");
}

std::string Entry::ThumbnailPath() const {
    std::string folder = "Textures/PartsThumbnail";
    return AssetPath(builtIn ? "" : folder, folder + "/" + name + ".png");
}

void Entry::CheckShare(int triangles) const {
    // A count equal to the share passes: shoes may have 1,310 triangles but not 1,311.
    if (triangles <= category->triangles) return;
    recipe.Fail(
        fmt::format("{} has {} triangles, but {} may have {}", name, triangles, category->name, category->triangles));
}

Catalogue::Catalogue(const std::filesystem::path& folder) {
    for (const char* gender : {"female", "male"}) {
        const Doll& doll = _dolls.emplace_back(folder / gender);
        for (const Category& category : Categories()) {
            std::filesystem::path file = folder / gender / (category.name + ".yaml");
            // A category without a file for this gender has no items.
            if (!std::filesystem::exists(file)) continue;
            for (const Recipe& recipe : Recipe::LoadList(file)) Add(doll, category, recipe);
        }
    }
}

void Catalogue::Add(const Doll& doll, const Category& category, const Recipe& recipe) {
    int id = int(recipe.Number("id"));
    bool isDefault = recipe.Flag("default");
    if (id < 1 || id > 99) recipe.Fail("id must be from 1 to 99");
    // Item 1 of the tops must carry the flag, while item 2 of the tops or item 1 of the glasses
    // must not.
    if (isDefault != (id == 1 && !category.optional)) {
        recipe.Fail("the default is item 1 of each category that cannot be left empty, and no other");
    }
    Entry entry{.doll = &doll,
                .category = &category,
                .recipe = recipe,
                .index = IndexOf(doll, category, id),
                .name = doll.Letter() + "_" + recipe.Text("name"),
                .isDefault = isDefault,
                .builtIn = recipe.Flag("builtIn") || isDefault,
                .obtain = recipe.Choice("obtain", {"Free", "AD", "Package"}),
                .day = int(recipe.Number("day", 0))};
    // The index holds gender and category, so ids clash only within one list. Names must differ
    // across a doll's categories too, because all thumbnails share one folder; the doll's letter
    // keeps the two genders apart.
    for (const Entry& other : _entries) {
        if (other.index == entry.index) recipe.Fail("the id is already that of " + other.name);
        if (other.name == entry.name) recipe.Fail("the name is already used among the " + other.category->name);
    }
    _entries.push_back(std::move(entry));
}

std::string Catalogue::Table() const {
    std::string table = kTableHead;
    for (const Doll& doll : _dolls) {
        for (const Category& category : Categories()) {
            // The empty-slot row comes before the category's items, which keep the order of their
            // file.
            if (category.optional) table += EmptySlotRow(doll, category);
            for (const Entry& entry : _entries) {
                if (entry.doll == &doll && entry.category == &category) table += Row(entry);
            }
        }
    }
    return table;
}

std::string Catalogue::RigPath(const Doll& doll) {
    return AssetPath("", fmt::format("Avatar/{}.glb", GenderOf(doll)));
}

}  // namespace Bake::Wardrobe
