#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

/// What a player can read and touch right now, for the script driver and the tests that play the game from outside.
/// Points are pixels from the bottom left; lists are in reading order.
namespace WidgetProbe {

struct Target {
    Ref<Node> node;
    /// Each "Class.Method" or "Class.Method(argument)"; see `HandlerSource`.
    std::vector<std::string> handlers;
    /// Where a finger reaches it.
    Vec2 point;
};

struct ShownText {
    Ref<Node> node;
    std::string text;
    bool clipped = false;
    int missingGlyphs = 0;
};

/// The widgets that answer a press and that a finger could reach. Controls that are switched off are left out.
std::vector<Target> Targets();
/// The same widgets before the search for a point, reachable or not, in the order of the tree. Quick.
std::vector<Ref<Node>> Operable();
/// One of them as a target, when a finger could reach it now.
std::optional<Target> TargetOf(Node& node);
/// A point at which a finger lands on `node` or on something below it; none while it is covered or off screen.
std::optional<Vec2> PointOn(const Node& node);
/// The texts that are drawn on the screen, covered or not.
std::vector<ShownText> Texts();

}  // namespace WidgetProbe

}  // namespace Engine
