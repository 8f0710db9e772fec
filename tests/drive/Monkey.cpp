#include "tests/drive/Monkey.h"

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
    std::vector<WidgetProbe::Target> targets;
    _game.WaitUntil("anything to touch", [&] { return !(targets = WidgetProbe::Targets()).empty(); });
    if (GameView::IsAskingToQuit()) {
        _hand.PressBack();
    } else {
        Gesture(targets[Below(targets.size())].point);
    }
    _game.Wait(Pauses[Below(std::size(Pauses))]);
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
