/*
 * Scrolls lists and pagers built from scene text and checks which items their cells show. The
 * fixture builds either a vertical list in a view of 300 or a pager of five pages, and the tests
 * then move the content directly or by simulated swipes. After each move the game has to be
 * stepped or left to settle before the shown items are read.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/WidgetRect.h"
#include "tests/support/NumberList.h"
#include "tests/support/ToolkitStage.h"
#include "ui/lists/CommonScrollView.h"

namespace Testing {
DESCRIBE(NumberCell, Lumo::CommonBehaviour) {}
DESCRIBE(NumberList, Lumo::TableViewControllerBase) {}
}  // namespace Testing

namespace Lumo {
namespace {

using testing::ElementsAre;
using Testing::Named;
using Testing::NumberList;

struct Lists : Testing::ToolkitStage {
    /// A view of 300 over cells of `cell`.
    NumberList& Vertical(int count, const std::string& fields = "", int cell = 100) {
        // The text passes through fmt::format, so literal braces are doubled and the two single
        // pairs take fields and cell.
        Build(fmt::format(R"(
- use: templates/kit/page_list
  name: List
  rect: {{anchor: center, size: [300, 300]}}
  NumberList: {{cellBase: Cell, spacingHeight: 0, {}}}
  children: [{{name: Cell, rect: {{anchor: fill-top, size: [0, {}]}}, NumberCell: {{}}}}])",
                          fields, cell));
        Named<NumberList>("List").Show(count);
        Step();
        return Named<NumberList>("List");
    }
    NumberList& Pager() {
        Build(R"(
- name: Pager
  rect: fill
  ScrollView: {content: Pages, horizontal: true, vertical: false, inertia: false}
  NumberList: {cellBase: Page, isVertical: false, isSnap: true, spacingWidth: 0}
  children:
  - {name: Pages, rect: {anchor: fill-left}, children: [{name: Page, rect: {anchor: fill-left, size: [720, 0]}, NumberCell: {}}]})");
        Named<NumberList>("Pager").Show(5);
        return Named<NumberList>("Pager");
    }
    void ScrollTo(NumberList& list, float y) {
        list.CachedScrollView().Content().SetAnchoredPosition({0, y});
        Step();
    }
};

TEST_F(Lists, ALongListRecyclesAFewCells) {
    NumberList& list = Vertical(100'000);
    EXPECT_THAT(list.Shown(), ElementsAre(0, 1, 2, 3));
    // The view now covers 5050 to 5350, which cells of 100 fill with numbers 50 to 53.
    ScrollTo(list, 5050);
    EXPECT_THAT(list.Shown(), ElementsAre(50, 51, 52, 53));
    ScrollTo(list, 150);
    EXPECT_THAT(list.Shown(), ElementsAre(1, 2, 3, 4));
    // Three cells fill the view exactly, so nothing is left to scroll and the list has to return
    // from 150 to its top.
    list.Show(3);
    Wait(2);
    EXPECT_THAT(list.Shown(), ElementsAre(0, 1, 2));
}

TEST_F(Lists, WrapsAroundAndCentresAnItem) {
    NumberList& list = Vertical(10, "infinityScroll: true");
    list.SortingCell(SortingCellType::Middle, 6);
    EXPECT_NEAR(list.CachedScrollView().Content().AnchoredPosition().y, 450, 0.1);
    // Ten cells make 1000, so a bounded view would stop at 700. Unrestricted, it covers 850 to
    // 1150: items 8 and 9, then 0 and 1 again.
    list.CachedScrollView().SetMovement(ScrollMovement::Unrestricted);
    ScrollTo(list, 850);
    EXPECT_THAT(list.Shown(), ElementsAre(8, 9, 0, 1));
}

TEST_F(Lists, AShortListComesBackWholeFromAnOverscroll) {
    NumberList& list = Vertical(2, "isSnap: true");
    for (const float reach : {600.0f, -600.0f}) {
        Swipe({0, 0}, {0, reach}, 10);
        Wait(2);
        EXPECT_THAT(list.Shown(), ElementsAre(0, 1));
        EXPECT_NEAR(list.CachedScrollView().Content().AnchoredPosition().y, 0, 1);
    }
}

TEST_F(Lists, CellsWithoutSizeCauseNoEndlessLoop) {
    // Cell size and spacing are both 0, so adding cells until the view is full would never end,
    // and dividing by the size would give no finite position.
    NumberList& list = Vertical(1000, "infinityScroll: true, isSnap: true", 0);
    ScrollTo(list, 500);
    ScrollTo(list, -500);
    list.Snap().NextTableData();
    Wait(1);
    EXPECT_LE(list.Shown().size(), 2u);
    EXPECT_TRUE(std::isfinite(list.CachedScrollView().Content().AnchoredPosition().y));
}

TEST_F(Lists, AQuickSwipeTurnsOnePageAndASlowOneSettlesOnTheNearest) {
    TableViewSnap& snap = Pager().Snap();
    std::vector<int> ends;
    snap.SetEventCallback(
        {}, [&](int page) { ends.push_back(page); }, {}, 7.5f);
    // Pages are 720 wide. A quick 150 turns one page and a quick 600 no more than one. A slow 150
    // is under half a page and settles back on 2, while a slow -500 is over half and goes back to
    // 1.
    for (const auto& [reach, frames] : {std::pair{150, 10}, {600, 10}, {150, 60}, {-500, 60}}) {
        Swipe({reach / 2, 0}, {-reach / 2, 0}, frames);
        Wait(2);
    }
    snap.SelectTableData(4);
    Wait(2);
    // Page 4 is the last of five, so this adds no further end.
    snap.NextTableData();
    Wait(2);
    EXPECT_THAT(ends, ElementsAre(1, 2, 2, 1, 4));
}

TEST_F(Lists, ASidewaysSwipeOverAListTurnsThePager) {
    NumberList& pager = Pager();
    CommonScrollViewEx::MainScroll = &pager.CachedScrollView();
    NumberList& list = Vertical(20);
    // Both swipes start on the list. This one goes 300 sideways and 30 up, so it turns the pager
    // and leaves the list at item 0; the next is mostly upright and does the reverse.
    Swipe({100, 0}, {-200, 30}, 10);
    Wait(2);
    EXPECT_EQ(std::pair(pager.Snap().CurrentTableDataIndex(), list.Shown().front()), std::pair(1, 0));
    Swipe({0, -100}, {30, 200}, 10);
    Wait(2);
    EXPECT_EQ(pager.Snap().CurrentTableDataIndex(), 1);
    EXPECT_GT(list.Shown().front(), 1);
}

}  // namespace
}  // namespace Lumo
