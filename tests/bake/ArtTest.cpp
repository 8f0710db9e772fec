/*
 * Bakes small drawings into sprites and checks the pixels and descriptions that come out, then
 * checks the atlas layout by itself. A test writes its source files, runs the art step on them and
 * reads the baked files back. BakeWith returns an empty text on success and otherwise the error.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "bake/art/ArtStep.h"
#include "bake/art/AtlasLayout.h"
#include "bake/pictures/Picture.h"
#include "tests/bake/BakeFixture.h"

namespace Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ArtTest = BakeFixture;

std::string Drawing(int side, const std::string& body, const std::string& attributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {1}>{2}</svg>)", side,
                       attributes, body);
}

// Returns the red, green, blue and alpha bytes of one pixel.
std::vector<int> PixelOf(const std::string& png, int x, int y) {
    const Picture picture = Picture::DecodePng(png);
    return {picture.At(x, y), picture.At(x, y) + 4};
}

TEST_F(ArtTest, SmallSpritesShareAnAtlasAndLargeOnesStandAlone) {
    Source("assets/art/ui/card.svg",
           Drawing(10, R"(<rect width="10" height="10" fill="#f00" opacity=".6"/>)", R"(data-slice="1 2 3 4")"));
    Source("assets/art/bundles/Deco/Day/sky.svg", Drawing(300, R"(<rect width="300" height="300" fill="#00f"/>)"));
    ASSERT_EQ(BakeWith(PlanArt), "");

    // Sprites are drawn at twice their size, so 10 units become 20 pixels, while the slice keeps
    // the drawing's own units.
    EXPECT_EQ(Baked("resources/ui/card.sprite"),
              R"({"texture":"atlases/ui/0","rect":[4,4,20,20],"scale":2,"slice":[1,2,3,4]})"
              "\n");
    const std::string atlas = Baked("resources/atlases/ui/0.png");
    // An opacity of .6 gives an alpha of 0.6 * 255 = 153, and the red is not darkened by it.
    EXPECT_THAT(PixelOf(atlas, 4, 4), ElementsAre(255, 0, 0, 153));
    // The edge colour is repeated outside the sprite, which begins at 4, so that blending at its
    // border picks up no foreign colour. At 1 the atlas is empty again.
    EXPECT_EQ(PixelOf(atlas, 2, 2), PixelOf(atlas, 4, 4));
    EXPECT_EQ(PixelOf(atlas, 1, 1)[3], 0);
    // 300 units become 600 pixels, so 599 is the last one.
    EXPECT_THAT(PixelOf(Baked("bundles/Deco+Day/Deco/Day/sky.png"), 599, 599), ElementsAre(0, 0, 255, 255));
}

TEST_F(ArtTest, FollowsADrawingThatAnotherUses) {
    Source("assets/art/a.svg", Drawing(4, R"(<use href="_shared.svg#box"/>)"));
    // The second round changes only the shared file, so the drawing that uses it has to be baked
    // again although its own text is the same.
    for (const int red : {10, 200}) {
        Source("assets/art/_shared.svg",
               Drawing(4, fmt::format(R"svg(<rect id="box" width="4" height="4" fill="rgb({},0,0)"/>)svg", red)));
        ASSERT_EQ(BakeWith(PlanArt), "");
        EXPECT_EQ(PixelOf(Baked("resources/atlases/0.png"), 5, 5)[0], red);
    }
    EXPECT_FALSE(IsBaked("resources/_shared.sprite"));
}

TEST_F(ArtTest, NamesTheFileOfAFaultyDrawing) {
    for (const std::string& text :
         {std::string("<svg"), Drawing(10, "", R"(data-slice="6 0 6 0")"), Drawing(90000, "")}) {
        Source("assets/art/bad.svg", text);
        EXPECT_THAT(BakeWith(PlanArt), HasSubstr("assets/art/bad.svg: ")) << text;
    }
}

TEST(AtlasLayoutTest, KeepsSpritesApartAndOnTheirPages) {
    // The default seed yields the same sizes on every run, so a failure can be repeated.
    std::mt19937 random;
    std::vector<AtlasLayout::Size> sizes(300);
    for (auto& size : sizes) size = {int(random() % 400 + 1), int(random() % 400 + 1)};
    const AtlasLayout layout(sizes);
    // More than one page is needed, or the checks across pages would test nothing.
    EXPECT_GT(layout.pages.size(), 1u);

    // Each sprite has a margin of its own, so two neighbours are at least two margins apart.
    constexpr int Gap = 2 * AtlasLayout::Margin;
    for (size_t i = 0; i < sizes.size(); i++) {
        const auto& a = layout.places[i];
        const auto& page = layout.pages[a.page];
        ASSERT_LE(std::max(page.width, page.height), AtlasLayout::PageSide);
        ASSERT_TRUE(a.x + sizes[i].width < page.width && a.y + sizes[i].height < page.height);
        for (size_t k = 0; k < i; k++) {
            // Each pair is compared once. Two sprites on a page may overlap along one axis if the
            // gap is kept along the other.
            const auto& b = layout.places[k];
            ASSERT_TRUE(a.page != b.page || a.x >= b.x + sizes[k].width + Gap || b.x >= a.x + sizes[i].width + Gap ||
                        a.y >= b.y + sizes[k].height + Gap || b.y >= a.y + sizes[i].height + Gap);
        }
    }
}

}  // namespace
}  // namespace Bake
