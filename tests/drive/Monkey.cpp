#include "tests/drive/Monkey.h"

#include <algorithm>

#include "tests/drive/GameView.h"
#include "tests/drive/RunningGame.h"
#include "tests/support/WidgetProbe.h"

namespace Drive {

using namespace Engine;

namespace {

const std::string Texts[] = {"Hello",    "안녕하세요", "สวัสดี", "Привет, мир",
                             "\"{0}\\n", "👗✨",         " ",    std::string(200, 'W')};
constexpr double Pauses[] = {0, 0, 0.05, 0.2, 0.2, 0.5, 1};

}  // namespace

void Monkey::Act() {
    std::optional<WidgetProbe::Target> target;
    _game.WaitUntil("anything to touch", [&] { return (target = AnyTarget()).has_value(); });
    if (!GameView::IsAskingToQuit()) {
        Gesture(target->point);
    } else {
        Below(2) == 0 ? _hand.PressBack() : _hand.Tap(target->point);
    }
    _game.Wait(Pauses[Below(std::size(Pauses))]);
}

// Each widget that could be touched is as likely as any other: candidates are drawn in random order until one can be
// reached, which spares the search for a point on all the others.
std::optional<WidgetProbe::Target> Monkey::AnyTarget() {
    std::vector<Ref<Node>> candidates = WidgetProbe::Operable();
    // Never the confirmation. The back key does not reach the question while a pop-up that must be answered opened
    // above it on the stack, so the question's other buttons are tapped too.
    const bool isAskingToQuit = GameView::IsAskingToQuit();
    while (!candidates.empty()) {
        const size_t drawn = Below(candidates.size());
        std::optional<WidgetProbe::Target> target =
            candidates[drawn] ? WidgetProbe::TargetOf(*candidates[drawn]) : std::nullopt;
        if (target && !(isAskingToQuit && std::ranges::count(target->handlers, "MessageBox.ClickConfirmBtn") > 0))
            return target;
        candidates[drawn] = candidates.back();
        candidates.pop_back();
    }
    return std::nullopt;
}

void Monkey::Gesture(Vec2 target) {
    const size_t roll = Below(100);
    if (roll < 70) return _hand.Tap(target);
    if (roll < 76) return _hand.Tap(Anywhere());
    if (roll < 90) {
        const Vec2 from = roll < 84 ? target : Anywhere(), to = Anywhere();
        return _hand.Drag(from, to, 0.1 * double(1 + Below(5)));
    }
    if (roll < 94) return _hand.Type(Texts[Below(std::size(Texts))]);
    _hand.PressBack();
}

Vec2 Monkey::Anywhere() {
    const glm::ivec2 size = _game.Device().window->Size();
    return {Below(size.x), Below(size.y)};
}

}  // namespace Drive
