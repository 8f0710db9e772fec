/*
 * Checks the sizes and places that the canvas scaler, rows, grids, columns and content fitting
 * give to nodes. Scenes are built from text, and ExpectArea compares a node's middle and size in
 * canvas units, so expectations can be worked out by hand from the numbers in the scene. After a
 * later change to a node, Step lets one frame pass before the layout is read again.
 */
#include "engine/render/Screen.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/graphics/Text.h"
#include "tests/engine/widgets/WidgetStage.h"

namespace Engine {
namespace {

class Layout : public WidgetStage {
protected:
    /// The middle of a node in canvas units, then its size.
    void ExpectArea(const std::string& name, Vec4 expected) const {
        // The middle goes through world space, so parents' offsets count, and a pivot away from
        // the centre does not matter. The size is the node's own, without any scale.
        const auto& rect = Find<WidgetRect>(name);
        const Vec2 middle = Find("Canvas").ToLocal(Find(name).ToWorld(Vec3(rect.Area().Center(), 0)));
        const Vec4 actual(middle, rect.Size());
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 0.02) << name << " part " << i;
    }
};

TEST_F(Layout, TheScalerFitsTheCanvasToAnyScreen) {
    Build(" []");
    // The expected sizes rest on a reference of 720 by 1280. A screen of 768 by 1024 has the
    // ratios 1.067 and 0.8: Expand divides by the smaller and gives 960 by 1280, Shrink by the
    // larger and gives 720 by 960.
    const std::tuple<Vec2, ScreenMatch, float, Vec2> cases[] = {
        {{540, 1260}, ScreenMatch::Expand, 0, {720, 1680}},
        {{768, 1024}, ScreenMatch::Expand, 0, {960, 1280}},
        {{768, 1024}, ScreenMatch::Shrink, 0, {720, 960}},
        {{512, 512}, ScreenMatch::MatchWidthOrHeight, 1, {1280, 1280}},
        {{512, 512}, ScreenMatch::MatchWidthOrHeight, 0, {720, 720}}};
    for (const auto& [screen, mode, match, size] : cases) {
        Screen::Set(int(screen.x), int(screen.y));
        Find<CanvasScaler>("Canvas").SetMode(mode);
        Find<CanvasScaler>("Canvas").SetMatch(match);
        ExpectArea("Canvas", {0, 0, size});
        // Whatever the screen, the canvas still reaches the same height in the world.
        EXPECT_NEAR(Find<WidgetRect>("Canvas").WorldCorners()[1].y, 6.4, 1e-4);
    }
}

TEST_F(Layout, RowsAndGridsPlaceTheirActiveChildren) {
    // The row shares 340 - 2 * 10 - 20 = 300 between A and B, 150 each, and stretches them to 100
    // - 20 = 80. Free takes no part and fills the whole row. The grid has room for two cells of
    // 100 with a gap of 10, so E starts a second row 60 lower.
    Build(R"(
  - name: Row
    rect: {size: [340, 100]}
    Row: {spacing: 20, padding: 10, share: true, stretch: true}
    children: [{name: A, rect: {}}, {name: B, rect: {pivot: top-left}}, {name: Free, rect: fill, FreeOfLayout: {}}]
  - name: Grid
    rect: {size: [230, 400]}
    Grid: {cell: [100, 50], spacing: 10, align: top-left}
    children: [{name: C, rect: {}}, {name: D, rect: {}}, {name: E, rect: {}}])");
    ExpectArea("A", {-85, 0, 150, 80});
    ExpectArea("B", {85, 0, 150, 80});
    ExpectArea("Free", {0, 0, 340, 100});
    ExpectArea("D", {45, 175, 100, 50});
    ExpectArea("E", {-65, 115, 100, 50});

    // A hidden child gives up its share and its spacing, so B gets 340 - 20 = 320.
    Find("A").SetActive(false);
    Step();
    ExpectArea("B", {0, 0, 320, 80});
}

TEST_F(Layout, NestedFittingSettlesInOneFrame) {
    Build(R"(
  - name: Box
    rect: {size: [300, 0]}
    Image: {}
    FitContent: {height: true}
    Column: {spacing: 10, stretch: true}
    children:
    - {name: Message, rect: {}, Text: {text: One, size: 40}, FitContent: {height: true}}
    - {name: Ok, rect: {size: [0, 80]}})");
    // One line of text at size 40 is 50 high, and 50 + 10 + 80 makes 140.
    ExpectArea("Box", {0, 0, 300, 140});

    Find<Text>("Message").SetText("One line, then another line");
    // The new text wraps to two lines, so Message, the column and Box must all grow within this
    // one frame: 100 + 10 + 80 is 190, and Ok ends centred at -95 + 40 = -55.
    Step();
    ExpectArea("Box", {0, 0, 300, 190});
    ExpectArea("Ok", {0, -55, 300, 80});
}

}  // namespace
}  // namespace Engine
