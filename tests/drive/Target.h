#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"

namespace Drive {

/// Something to touch: a handler ("Class.Method" or "Class.Method(argument)", with "#n" for the n-th widget bound to
/// it), an object path ("/Hub/MainPage/Play"), or a point in pixels from the top left ("360,640").
class Target {
public:
    /// Throws `Failure` for a text of none of these forms.
    explicit Target(std::string text);

    const std::string& Text() const { return _text; }
    /// Where a finger would reach it now, in pixels from the bottom left.
    std::optional<Engine::Vec2> Locate() const;

private:
    std::optional<Engine::Vec2> LocateHandler() const;

    std::string _text;
    std::optional<Engine::Vec2> _fromTopLeft;
    std::string _handler;
    int _ordinal = 1;
};

}  // namespace Drive
