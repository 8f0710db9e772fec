/*
 * Draws the whole set of contact sheets for both genders with one shared viewer. A book joins a
 * gender's closet to an idle clip; each sheet picks outfits, stands the doll in them, takes
 * pictures of one size and lays them out in a grid. Sheets are passed on as functions and drawn
 * only if their name is wanted, as drawing is the slow part. The viewer keeps its state from one
 * sheet to the next, so a sheet must set, or put back, whatever it depends on.
 */
#include "lookbook/Sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>

#include "lookbook/Closet.h"

namespace Lookbook {
namespace {

namespace fs = std::filesystem;

constexpr Color Backdrop{0.93f, 0.9f, 0.97f, 1};
constexpr std::array<Color, 4> Skins = {
    {{1, 0.88f, 0.81f, 1}, {0.93f, 0.73f, 0.58f, 1}, {0.7f, 0.47f, 0.32f, 1}, {0.33f, 0.19f, 0.12f, 1}}};
constexpr int RandomOutfits = 24, MotionFrames = 8;

/// How the items of a category are shown.
struct Framing {
    std::vector<std::string> views;
    glm::ivec2 size;
    /// The second hair style is worn, since the first would hide the neck and the back.
    bool shortHair = false;
};

Framing FramingOf(const std::string& category) {
    if (category == "Hair") return {{"face-quarter", "face-side", "face-back"}, {240, 420}};
    if (category == "Shoes") return {{"feet"}, {360, 360}};
    if (category == "Necklace") return {{"torso"}, {400, 400}, true};
    // These hang on the body, where long hair could cover them. Categories not named in this
    // function are taken to be worn on the head.
    for (const char* worn : {"Jacket", "Pants", "Set", "Hand", "Bag"}) {
        if (category == worn) return {{"quarter", "back"}, {280, 560}, true};
    }
    return {{"face", "face-quarter"}, {330, 400}};
}

/// The sheets of one gender.
class Book {
public:
    // The order of the members matters: the closet calls the lambda while it is being built, so
    // `_build` must be ready, and the idle clip needs the closet's letter. The lambda keeps
    // `this`, so a book must stay where it was made.
    Book(DollViewer& viewer, const std::string& gender, fs::path build)
        : _viewer(viewer),
          _build(std::move(build)),
          _closet(gender, [this](const std::string& path) { return _build / path; }),
          _idle(ClipOf("animation_" + _closet.Letter() + "_idle01")) {}

    void Write(const fs::path& folder, const std::string& only) {
        auto write = [&](const std::string& name, const std::function<Bitmap()>& draw) {
            // An empty `only` is found at the start of every name and so selects all sheets.
            if (name.find(only) == std::string::npos) return;
            WritePicture(draw(), folder / (name + ".png"));
            fmt::print("{}.png\n", name);
        };
        const std::string prefix = _closet.Letter() + "_";
        write(prefix + "doll", [&] { return Doll(); });
        write(prefix + "outfits", [&] { return Outfits(); });
        for (const auto& shelf : _closet.Shelves()) {
            if (!shelf.second.items.empty()) write("items/" + prefix + shelf.first, [&] { return Items(shelf.first); });
        }
        // `at` throws when the table lacks this category for the gender, even if its sheets are
        // not wanted.
        for (const std::string& item : _closet.Shelves().at("HairAccessory").items) {
            write("pairs/" + item, [&] { return WithEveryHair("HairAccessory", item); });
        }
        write("pairs/" + prefix + "earrings",
              [&] { return WithEveryHair("EarRing", _closet.Shelves().at("EarRing").items.at(0)); });
        write("motions/" + prefix + "walk_in_every_bottom", [&] { return WalkInEveryBottom(); });
        for (const fs::directory_entry& file : fs::directory_iterator(_build / "models/motions")) {
            const std::string name = file.path().stem().string();
            // The underscore put in front lets the prefix match at the start as well as inside,
            // but only as a whole word: "f_walk" and "animation_f_idle01" belong to "f_", while
            // "half_walk" does not.
            if (("_" + name).find("_" + prefix) != std::string::npos)
                write("motions/" + name, [&] { return Motion(name); });
        }
    }

private:
    std::shared_ptr<const Clip> ClipOf(const std::string& name) const {
        // A motion file counts as one clip: the first is taken, and a file with none throws.
        return ReadModel(_build / "models/motions" / (name + ".glb"))->clips.at(0);
    }

    // The pose comes last because dressing replaces the rig and its clip player. The eyes are not
    // touched here, so whoever closes them must open them again.
    void Stand(const Outfit& outfit, const Color& skin) {
        _closet.Dress(_viewer, outfit);
        _viewer.SetSkinColor(skin);
        _viewer.Pose(_idle, 0);
    }

    Bitmap Take(const std::string& view, glm::ivec2 size) {
        Shot shot = _viewer.NamedShot(view, size.x, size.y);
        shot.background = Backdrop;
        return _viewer.Take(shot);
    }

    /// Four sides, then close up: in the lightest and the darkest skin, and in a blink.
    Bitmap Doll() {
        constexpr glm::ivec2 Size(500, 800);
        std::vector<Bitmap> pictures;
        Stand(_closet.DefaultOutfit(), Skins.front());
        for (const char* view : {"front", "side", "back", "left", "face", "face-quarter"}) {
            pictures.push_back(Take(view, Size));
        }
        // Eyes and skin are applied when a picture is taken, so neither needs the doll to be
        // dressed or posed again.
        _viewer.SetEyesClosed(true);
        pictures.push_back(Take("face", Size));
        _viewer.SetEyesClosed(false);
        _viewer.SetSkinColor(Skins.back());
        pictures.push_back(Take("face", Size));
        return MakeSheet(pictures, 4);
    }

    /// In table order, each on the default doll.
    Bitmap Items(const std::string& category) {
        const Framing framing = FramingOf(category);
        std::vector<Bitmap> pictures;
        Outfit outfit = _closet.DefaultOutfit();
        const std::vector<std::string>& styles = _closet.Shelves().at("Hair").items;
        if (framing.shortHair && styles.size() > 1) outfit["Hair"] = styles[1];
        for (const std::string& item : _closet.Shelves().at(category).items) {
            // Each item takes the place of the one before, so the rest of the outfit is the same
            // in all pictures.
            outfit[category] = item;
            Stand(outfit, Skins.front());
            for (const std::string& view : framing.views) pictures.push_back(Take(view, framing.size));
        }
        const int views = static_cast<int>(framing.views.size());
        // The division counts how many items fit in 2300 pixels, so the views of one item are
        // never split between rows. Hair takes 3 * 240 = 720 for an item, so 3 items fit, which
        // gives 9 columns.
        return MakeSheet(pictures, 2300 / (framing.size.x * views) * views);
    }

    Bitmap WithEveryHair(const std::string& category, const std::string& item) {
        std::vector<Bitmap> pictures;
        Outfit outfit = _closet.DefaultOutfit();
        outfit[category] = item;
        for (const std::string& hair : _closet.Shelves().at("Hair").items) {
            outfit["Hair"] = hair;
            Stand(outfit, Skins[1]);
            for (const char* view : {"face-quarter", "face-back"}) pictures.push_back(Take(view, {240, 300}));
        }
        // Two views for each hair style put four styles in a row.
        return MakeSheet(pictures, 8);
    }

    /// The same on every run, so that two runs can be compared.
    Bitmap Outfits() {
        // The generator's sequence is fixed by the C++ standard, and the remainder is used instead
        // of a library distribution, whose results may differ between implementations. Adding an
        // item or a category to the table can still change the outfits.
        std::mt19937 random(1);
        std::vector<Bitmap> pictures;
        for (int i = 0; i < RandomOutfits; ++i) {
            Outfit outfit;
            for (const auto& [category, shelf] : _closet.Shelves()) {
                // An empty shelf is passed over before its size serves as a divisor. An optional
                // category is worn about one time in three, and the draw for that is made only for
                // optional shelves.
                if (shelf.items.empty() || (shelf.optional && random() % 3 != 0)) continue;
                outfit[category] = shelf.items[random() % shelf.items.size()];
            }
            Stand(outfit, Skins[random() % Skins.size()]);
            pictures.push_back(Take(i % 2 ? "quarter" : "front", {320, 600}));
        }
        return MakeSheet(pictures, 8);
    }

    /// From the front above, from the side below.
    Bitmap Motion(const std::string& name) {
        const auto clip = ClipOf(name);
        // As a loop's end equals its start, a loop of 1.6 s is shown every 0.2 s up to 1.4;
        // another clip is divided by 7 and shown to its very end.
        const float interval = clip->length / static_cast<float>(clip->loops ? MotionFrames : MotionFrames - 1);
        Stand(_closet.DefaultOutfit(), Skins.front());
        // Sized in advance so that both views can be taken from one pose, which is costly to
        // simulate, and still land in separate rows: frame 3 fills places 3 and 11.
        std::vector<Bitmap> pictures(2 * static_cast<size_t>(MotionFrames));
        for (int frame = 0; frame < MotionFrames; ++frame) {
            _viewer.Pose(clip, interval * static_cast<float>(frame));
            pictures[frame] = Take("front", {280, 440});
            pictures[MotionFrames + frame] = Take("side", {280, 440});
        }
        return MakeSheet(pictures, MotionFrames);
    }

    /// Four moments of the catwalk from the side in each skirt, pair of trousers and set, where a leg would show
    /// through the cloth.
    Bitmap WalkInEveryBottom() {
        constexpr int Moments = 4;
        const auto walk = ClipOf(_closet.Letter() + "_walk");
        std::vector<Bitmap> pictures;
        for (const char* category : {"Pants", "Set"}) {
            for (const std::string& item : _closet.Shelves().at(category).items) {
                Outfit outfit = _closet.DefaultOutfit();
                outfit[category] = item;
                Stand(outfit, Skins.front());
                for (int moment = 0; moment < Moments; ++moment) {
                    // The end is left out, as the walk is treated as a loop: a length of 1.2 s
                    // gives 0, 0.3, 0.6 and 0.9.
                    _viewer.Pose(walk, walk->length * static_cast<float>(moment) / Moments);
                    pictures.push_back(Take("side", {200, 380}));
                }
            }
        }
        // Twelve columns hold three garments with their four moments each.
        return MakeSheet(pictures, 3 * Moments);
    }

    // Borrowed, so the viewer must outlive the book.
    DollViewer& _viewer;
    fs::path _build;
    Closet _closet;
    std::shared_ptr<const Clip> _idle;
};

}  // namespace

void WriteSheets(const fs::path& build, const fs::path& folder, const std::string& only) {
    DollViewer viewer;
    // Each book is a temporary that lives until its `Write` returns, so only one closet's models
    // are held at a time.
    for (const char* gender : {"Female", "Male"}) Book(viewer, gender, build).Write(folder, only);
}

}  // namespace Lookbook
