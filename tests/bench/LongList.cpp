// Scrolling costs the same however long the list is. Nothing is drawn, as drawing would hide any difference.

#include "engine/reflect/Describe.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/controls/ScrollView.h"
#include "tests/bench/Bench.h"
#include "tests/support/NumberList.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestScenes.h"

namespace Testing {
DESCRIBE(NumberCell, Lumo::CommonBehaviour) {}
DESCRIBE(NumberList, Lumo::TableViewControllerBase) {}
}  // namespace Testing

namespace Bench {
namespace {

constexpr const char* ShortList = "scrolling 100 rows, a frame";
constexpr float RowHeight = 100;
constexpr int FramesOfASweep = 120;

constexpr const char* Screen = R"(
- name: Screen
  Canvas: {}
  CanvasScaler: {}
  children:
  - use: templates/kit/list
    name: List
    NumberList: {cellBase: Row, spacingHeight: 0}
    children: [{name: Row, rect: {anchor: fill-top, size: [0, 100]}, Image: {sprite: ui/cell}, NumberCell: {}}])";

/// Sweeps to and fro over the list's last hundred rows, by a row in every frame.
template <int RowCount>
double MeasureScrolling() {
    Testing::TestGame game({.graphics = false}, {.firstScene = ""});
    Testing::BuildNodes(Screen);
    game.Step();
    auto& list = Testing::Named<Testing::NumberList>("List");
    list.Show(RowCount);
    const double milliseconds = MedianMilliseconds(4000, [&] {
        for (int frame = 0; frame < FramesOfASweep; ++frame) {
            const int row = RowCount - 90 + std::abs(frame - FramesOfASweep / 2);
            list.CachedScrollView().Content().SetAnchoredPosition({0, static_cast<float>(row) * RowHeight});
            game.Step();
        }
    });
    if (list.Shown().front() < RowCount - 100) throw std::runtime_error("the list did not scroll");
    return milliseconds * 1000 / FramesOfASweep;
}

const bool added =
    AddInConditions({.name = ShortList, .measure = MeasureScrolling<100>, .unit = "us"}, {Condition::EightCores}) &&
    AddInConditions({"scrolling 100,000 rows, a frame", MeasureScrolling<100'000>, 1.2, ShortList, "us"},
                    {Condition::EightCores});

}  // namespace
}  // namespace Bench
