/*
 * Checks the clothes the wardrobe builds from recipes: their triangle budget, whether garments cut
 * through each other, and how faulty recipes are reported. The garment tests send rays outwards
 * from the middle of the body or a leg and compare how far two items reach along the same ray. The
 * recipe tests write a small wardrobe into a temporary folder and run it through the catalogue,
 * the shapes and the model writer.
 */
#include <gmock/gmock.h>

#include <glm/gtx/intersect.hpp>

#include "bake/wardrobe/Catalogue.h"
#include "bake/wardrobe/Gltf.h"
#include "bake/wardrobe/ReadyModel.h"
#include "bake/wardrobe/garments/Body.h"
#include "bake/wardrobe/garments/Cutting.h"
#include "engine/render/model/Model.h"
#include "tests/support/TemporaryFolder.h"

namespace Bake::Wardrobe {
namespace {

using testing::HasSubstr;

const std::filesystem::path kWardrobe = ASSETS_FOLDER "/wardrobe";

// Constructing this object makes the shape known under its name, so the recipes below can ask for
// it. It reads just two keys, sides and bone, and a recipe with another key such as colour is
// refused. Each side costs 6 triangles, so 60 sides make the 360 in the expected message.
const Shape kBall("test_ball", [](Item& item) {
    item.Add(Ellipsoid(Vec3(0.1f), int(item.recipe.Number("sides", 6)), 4).Bind(item.recipe.Text("bone", "Head")));
});

std::vector<Item> Build(const Catalogue& catalogue, const Doll& doll, const std::string& category) {
    std::vector<Item> items;
    for (const Entry& entry : catalogue.Entries()) {
        // Dolls are compared by address, so the doll must be the one inside this catalogue and not
        // a copy.
        if (entry.doll == &doll && entry.category->name == category) items.push_back(Shape::Make(doll, entry.recipe));
    }
    return items;
}

/// How far an item's cloth reaches from `from` along `direction`, sleeves aside; 0 where it has none.
float Reach(const Item& item, Vec3 from, Vec3 direction, float limit) {
    float furthest = 0;
    for (const Item::Surface& surface : item.surfaces) {
        for (const auto& triangle : surface.mesh.triangles) {
            auto corner = [&](int i) -> const Vertex& { return surface.mesh.vertices[triangle[i]]; };
            Vec2 place;
            float distance = 0;
            // The first corner decides for the whole triangle.
            if (corner(0).skin > 0 || corner(0).reach > 0 || corner(0).outline == 0) continue;
            // The intersection test treats a ray as parallel when a determinant built from two
            // edges is nearly 0. Working at 100 times the size makes that value 10,000 times
            // larger, so small triangles are not missed. The distance is divided by 100 again
            // below.
            if (!glm::intersectRayTriangle(100.f * from, direction, 100.f * corner(0).position,
                                           100.f * corner(1).position, 100.f * corner(2).position, place, distance)) {
                continue;
            }
            // Hits beyond the limit are left out, and since the maximum starts at 0, a hit behind
            // the starting point never counts.
            if (distance / 100 < limit) furthest = std::max(furthest, distance / 100);
        }
    }
    return furthest;
}

/// The reach of an item in a fan of directions at each height.
std::vector<float> Girth(const Item& item, const Path& middles, float lastAngle, float limit) {
    std::vector<float> girth;
    for (Vec3 middle : middles) {
        for (float angle : Steps(0.2f, lastAngle, 9)) {
            // Angle 0 points along z and 3 is almost half a turn, so the fan covers one side of
            // the body. The order of heights and angles is fixed, which lets two girths be
            // compared entry by entry.
            girth.push_back(Reach(item, middle, {std::sin(angle), 0, std::cos(angle)}, limit));
        }
    }
    return girth;
}

/// At how many places `a` lies outside `b`, and at how many inside.
glm::ivec2 Compare(const std::vector<float>& a, const std::vector<float>& b) {
    glm::ivec2 counts(0);
    for (size_t i = 0; i < a.size(); ++i) {
        // Places where either item has no cloth are skipped, and equal reach counts as inside. For
        // example, 0.12, 0.10 and 0 against 0.11, 0.10 and 0.20 gives one outside and one inside.
        // Both lists must come from the same heights and angles.
        if (a[i] > 0 && b[i] > 0) ++counts[a[i] > b[i] ? 0 : 1];
    }
    return counts;
}

TEST(Wardrobe, TheHeaviestOutfitHasAtMostTwelveThousandTriangles) {
    std::map<std::string, int> shares;
    int total = 0;
    for (const Category& category : Categories()) total += shares[category.name] = category.triangles;
    // A set is worn in place of a top and a bottom, so its share is taken off the total. The next
    // check keeps it from costing more than the two it replaces.
    EXPECT_LE(total - shares["sets"], 12000);
    EXPECT_LE(shares["sets"], shares["tops"] + shares["bottoms"]);
}

TEST(Wardrobe, SlotsMeetAtSharedSeams) {
    Catalogue catalogue(kWardrobe);
    for (const Doll& doll : catalogue.Dolls()) {
        Body body(doll);
        Mesh neighbours = body.Hands().Add(body.Foot().Pair()).Add(Mesh{doll.NeckRing()});
        // The upper body is cut at the waist so that its lower edge can meet the top edge of the
        // lower body.
        Mesh upper = Within(body.Upper(), {Above(body.Waist())}), lower = body.Lower();
        // The upper part is open at the waist, the neck and both wrists, the lower part at the
        // waist and both ankles. A further open edge would be a hole.
        for (auto [mesh, other, seams] : {std::tuple(&upper, &lower, 4u), std::tuple(&lower, &upper, 3u)}) {
            Ring partners = Mesh(neighbours).Add(*other).vertices;
            EXPECT_EQ(Edges(*mesh).size(), seams) << "a hole in " << doll.Letter();
            for (const Ring& edge : Edges(*mesh)) {
                for (const Vertex& vertex : edge) {
                    EXPECT_TRUE(std::any_of(partners.begin(), partners.end(),
                                            [&](const Vertex& partner) {
                                                // Being in the same place is not enough: if the two
                                                // vertices followed different bones, the seam would
                                                // part as soon as the doll moved.
                                                return glm::distance(partner.position, vertex.position) < 1e-4f &&
                                                       partner.weights.Strongest()[0].bone ==
                                                           vertex.weights.Strongest()[0].bone;
                                            }))
                        << doll.Letter() << " is open at height " << vertex.position.y;
                }
            }
        }
    }
}

TEST(Wardrobe, EveryTopLiesOutsideEveryBottom) {
    Catalogue catalogue(kWardrobe);
    for (const Doll& doll : catalogue.Dolls()) {
        Path middles;
        for (float drop : Steps(0.006f, 0.126f, 9)) middles.emplace_back(0, Body(doll).Waist() - drop, 0);
        std::map<std::string, std::vector<float>> bottoms;
        for (const Item& item : Build(catalogue, doll, "bottoms"))
            bottoms[item.recipe.Text("name")] = Girth(item, middles, 3, 0.2f);
        int overlaps = 0;
        for (const Item& top : Build(catalogue, doll, "tops")) {
            std::vector<float> girth = Girth(top, middles, 3, 0.2f);
            for (const auto& [name, bottom] : bottoms) {
                EXPECT_EQ(Compare(girth, bottom)[1], 0) << name << " shows through " << top.recipe.Text("name");
                overlaps += Compare(girth, bottom)[0];
            }
        }
        // Guards against an empty success: if the rays met no cloth, the check above would pass
        // without having compared anything.
        EXPECT_GT(overlaps, 1000);
    }
}

TEST(Wardrobe, TrouserLegsAreWhollyInsideOrOutsideEveryShoe) {
    Catalogue catalogue(kWardrobe);
    for (const Doll& doll : catalogue.Dolls()) {
        Path middles;
        // The rays start in the middle of one leg, and the limit of 0.12 used below keeps cloth
        // farther away, such as that of the other leg, out of the result.
        for (float y : Steps(0.131f, 0.41f, 10)) middles.emplace_back(Body(doll).LegAt(0, y).position.x, y, -0.01f);
        std::map<std::string, std::vector<float>> shoes;
        for (const Item& item : Build(catalogue, doll, "shoes")) {
            shoes[item.recipe.Text("name")] = Girth(item, middles, 3, 0.12f);
        }
        for (const Item& bottom : Build(catalogue, doll, "bottoms")) {
            std::vector<float> girth = Girth(bottom, middles, 3, 0.12f);
            for (const auto& [name, shoe] : shoes) {
                glm::ivec2 counts = Compare(girth, shoe);
                // One of the two counts must be 0. Counts of 12 and 0 pass, while 9 and 3 mean
                // that the trouser leg goes through the shoe.
                EXPECT_EQ(std::min(counts[0], counts[1]), 0) << bottom.recipe.Text("name") << " crosses " << name;
            }
        }
    }
}

/// A wardrobe of the two real bodies and one file of the test's own.
class Recipes : public testing::Test {
protected:
    Catalogue With(const std::string& category, const std::string& recipes) {
        for (std::string body : {"female/body.yaml", "male/body.yaml"}) {
            Testing::WriteFile(_folder / body, Testing::ReadFile(kWardrobe / body));
        }
        // FaultOf comes here again and again with the same folder, so drawings copied earlier are
        // skipped instead of raising an error.
        std::filesystem::copy(kWardrobe / "drawings", _folder / "drawings",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        Testing::WriteFile(_folder / "female" / (category + ".yaml"), recipes);
        return Catalogue(_folder.Path());
    }

    std::string FaultOf(const std::string& recipes) {
        try {
            Catalogue catalogue = With("earrings", recipes);
            for (const Entry& entry : catalogue.Entries()) {
                entry.CheckShare(Shape::Make(*entry.doll, entry.recipe).TriangleCount());
                // This has to follow the making of the shape, because a key counts as read only
                // once the shape has asked for it.
                entry.recipe.RejectUnread();
            }
        } catch (const std::runtime_error& error) {
            // A fault may arise while the catalogue is read, the shape made, the share checked or
            // the unread keys looked for; whichever comes first is returned.
            return error.what();
        }
        return "";
    }

    Testing::TemporaryFolder _folder;
};

TEST_F(Recipes, AFaultIsRefusedWithItsFileAndLine) {
    const std::string good = "- {id: 1, name: ball, shape: test_ball}\n";
    EXPECT_EQ(FaultOf(good), "");
    const std::map<std::string, std::string> faults{
        {"{id: 2, name: b, like: ball, sides: 60}", "f_b has 360 triangles, but earrings may have"},
        {"{id: 2, name: b, like: ball, bone: Tail}", "the rig has no bone Tail"},
        {"{id: 2, name: b, like: ball, colour: red}", "nothing reads the key colour"},
        {"{id: 2, name: b, like: ball, sides: many}", "sides has a value of the wrong kind"},
        {"{id: 2, name: b, shape: cube}", "there is no shape cube"},
        {"{id: 2, name: b, shape: face, drawing: nothing}", "there is no drawing nothing.svg in faces/ or glow/"},
        {"{id: 1, name: b, like: ball}", "the id is already that of f_ball"},
        {"{id: 2, name: ball, like: ball}", "the name is already used"}};
    for (const auto& [recipe, message] : faults) {
        EXPECT_THAT(FaultOf(std::string(good).append("- ").append(recipe)), HasSubstr("earrings.yaml:2: " + message));
    }
}

TEST_F(Recipes, ARowTellsWhereTheFilesAre) {
    Catalogue catalogue =
        With("sets", "- {id: 7, name: gown, obtain: Package, day: 3}\n- {id: 8, name: smock, builtIn: true}");
    // The id is added to the base of the category, so 7 becomes 10907, and the row at 10900 stands
    // for wearing none. The prefix f_ comes with the female folder, and the day ends up in the
    // last column.
    EXPECT_THAT(catalogue.Table(),
                HasSubstr("\n10900,1,,,Free,,,,,Female,Set,TRUE,TRUE,None,None,0\n"
                          "10907,1,,,Package,f_gown,,f_gown,,Female,\"Jacket,Pants\",FALSE,FALSE,None,Dress,3\n"
                          "10908,1,,,Free,f_smock,,f_smock,,Female,\"Jacket,Pants\",FALSE,TRUE,None,Dress,0\n"));
    // The gown is not built in and lies in a bundle, while the built-in smock is found under
    // resources.
    EXPECT_EQ(catalogue.Entries()[0].ModelPath(), "bundles/Parts+T/Parts/T/f_gown.glb");
    EXPECT_EQ(catalogue.Entries()[1].ThumbnailPath(), "resources/Textures/PartsThumbnail/f_smock.png");
}

TEST_F(Recipes, AWrittenModelLoadsInTheGameAndCanTakeARecipesPlace) {
    Catalogue catalogue = With("shoes", "- {id: 2, name: pumps, shape: shoes, heel: thin, color: '#D6284B'}");
    const Entry& entry = catalogue.Entries()[0];
    Item item = Shape::Make(*entry.doll, entry.recipe);
    std::string file = ItemGlb(item);

    // The bytes go straight from the writer to the game's own loader, so the two must agree on the
    // format.
    auto model = Engine::Model::FromGlb({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
    EXPECT_EQ(int(model->TriangleCount()), item.TriangleCount());
    EXPECT_FLOAT_EQ(model->extras["heel"].AsFloat(), 0.033f);
    EXPECT_EQ(CheckReadyModel(file, *entry.doll, entry.recipe), item.TriangleCount());

    // Each search text begins with the quote, so adding 1 reaches the first letter of the name:
    // Root becomes Xoot. The length stays the same, which keeps the sizes stored in the file
    // valid, so the refusal is due to the bones.
    for (std::string bone : {"\"Root", "\"Hips", "\"UpperLegL", "\"LowerLegL"}) file[file.find(bone) + 1] = 'X';
    EXPECT_THROW(CheckReadyModel(file, *entry.doll, entry.recipe), std::runtime_error);
}

}  // namespace
}  // namespace Bake::Wardrobe
