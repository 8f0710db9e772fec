/*
 * Parses the text of a target once, in the constructor, and looks for it on the screen anew at
 * each Locate, as widgets move and vanish. The fields tell the form: a point, else a handler, else
 * an object path. Nothing found gives an empty result and no failure, so callers can keep waiting.
 */
#include "tests/drive/Target.h"

#include <algorithm>
#include <regex>

#include "engine/scene/World.h"
#include "tests/drive/RunningGame.h"
#include "tests/support/WidgetProbe.h"

namespace Drive {

using namespace Engine;

Target::Target(std::string text) : _text(std::move(text)) {
    static const std::regex point(R"((\d{1,5}(?:\.\d+)?),(\d{1,5}(?:\.\d+)?))");
    // "Shop.Buy(3)#2" gives the handler "Shop.Buy(3)" and the ordinal 2. Ordinals start at 1, and
    // four digits at most keep std::stoi in range.
    static const std::regex handler(R"((\w+\.\w+(?:\(.*\))?)(?:#([1-9]\d{0,3}))?)");
    std::smatch parts;
    if (std::regex_match(_text, parts, point)) {
        _fromTopLeft = Vec2(std::stof(parts[1]), std::stof(parts[2]));
    } else if (std::regex_match(_text, parts, handler)) {
        _handler = parts[1];
        if (parts[2].matched) _ordinal = std::stoi(parts[2]);
    } else if (!_text.starts_with('/')) {
        throw Failure("'" + _text + "' is no handler, object path or point");
    }
}

std::optional<Vec2> Target::Locate() const {
    // Flips the vertical axis: in a window 1280 high, "360,100" becomes (360, 1180).
    if (_fromTopLeft) return Vec2(_fromTopLeft->x, Platform::Device::Current().window->Size().y - _fromTopLeft->y);
    if (!_handler.empty()) return LocateHandler();
    const Node* node = World::Find(_text);
    return node ? WidgetProbe::PointOn(*node) : std::nullopt;
}

std::optional<Vec2> Target::LocateHandler() const {
    const auto matches = [this](const std::string& bound) {
        // A handler without an argument matches any argument: "Shop.Buy" finds "Shop.Buy(3)", but
        // not "Shop.BuyAll".
        return bound == _handler || bound.starts_with(_handler + "(");
    };
    int seen = 0;
    // Counts widgets, not handlers: one with two matching handlers adds 1.
    for (const WidgetProbe::Target& widget : WidgetProbe::Targets())
        if (std::any_of(widget.handlers.begin(), widget.handlers.end(), matches) && ++seen == _ordinal)
            return widget.point;
    return std::nullopt;
}

}  // namespace Drive
